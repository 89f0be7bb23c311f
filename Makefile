# Thin wrapper over cmake: the build tree is build/, the game and the
# tools land in build/, the archives in build/data/.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test bench preview render-music clean

deps:
	./scripts/install-deps.sh

configure:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: deps configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD) && ./glimb3 $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	./bench/run.sh $(BUILD)

preview: build
	cmake --build $(BUILD) --target preview

render-music: build
	cmake --build $(BUILD) --target render-music

clean:
	rm -rf $(BUILD)
