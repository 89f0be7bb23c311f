# Thin wrapper over cmake: the build tree is build/, the game and the
# tools land in build/, the archives in build/data/.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test test-plain test-sanitize bench preview render-music clean

deps:
	./scripts/install-deps.sh

configure:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: deps configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD) && ./glimb3 $(ARGS)

# Every test, then every test but the real-window ones again under the
# address and undefined-behaviour sanitizers.
test: test-plain test-sanitize

test-plain: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DG3_SANITIZE=ON >/dev/null
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && ctest --output-on-failure -j $(JOBS) -LE e2e

bench: build
	./bench/run.sh $(BUILD)

preview: build
	cmake --build $(BUILD) --target preview

render-music: build
	cmake --build $(BUILD) --target render-music

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
