// The program entry: everything happens in runGame.
#include "app/app.h"

int main(int argc, char** argv) { return runGame(argc, argv); }
