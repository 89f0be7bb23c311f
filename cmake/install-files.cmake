# Everything `make install` puts under PREFIX, in Debian's games layout, and
# so everything `make uninstall` takes away again. Three words an entry:
# the path under PREFIX, the kind (PROGRAM: a file of the source tree run
# as a program; TARGET: a program the build makes; BUILT: a file the build
# makes, relative to the build tree; FILE: a file of the source tree;
# PREFIXED: a file of the source tree whose @PREFIX@ becomes the prefix
# installed to) and where it comes from.
set(G3_INSTALL_FILES
  games/glimb3                                       PROGRAM dist/glimb3.sh
  lib/games/glimb3/glimb3                            TARGET  glimb3
  lib/games/glimb3/levtool                           TARGET  levtool
  lib/games/glimb3/zdatool                           TARGET  zdatool
  lib/games/glimb3/replay                            TARGET  replay
  share/games/glimb3/data/gfx.zda                    BUILT   data/gfx.zda
  share/games/glimb3/data/maps.zda                   BUILT   data/maps.zda
  share/games/glimb3/data/music.zda                  BUILT   data/music.zda
  share/games/glimb3/data/sound.zda                  BUILT   data/sound.zda
  share/applications/io.github.glimb3.glimb3.desktop FILE    dist/io.github.glimb3.glimb3.desktop
  share/metainfo/io.github.glimb3.glimb3.metainfo.xml FILE    dist/io.github.glimb3.glimb3.metainfo.xml
  share/icons/hicolor/32x32/apps/glimb3.png          BUILT   icons/32/glimb3.png
  share/icons/hicolor/48x48/apps/glimb3.png          BUILT   icons/48/glimb3.png
  share/icons/hicolor/64x64/apps/glimb3.png          BUILT   icons/64/glimb3.png
  share/icons/hicolor/128x128/apps/glimb3.png        BUILT   icons/128/glimb3.png
  share/icons/hicolor/scalable/apps/glimb3.svg       BUILT   icons/scalable/glimb3.svg
  share/man/man6/glimb3.6                            PREFIXED dist/glimb3.6
  share/doc/glimb3/README.md                         FILE    README.md
  share/doc/glimb3/NEWS                              FILE    NEWS
  share/doc/glimb3/LICENSE                           FILE    LICENSE
)
# Directories that belong to the game alone: uninstall removes them once
# they are empty.
set(G3_INSTALL_DIRS lib/games/glimb3 share/games/glimb3/data share/games/glimb3 share/doc/glimb3)
