# Thin wrapper over cmake: the build tree is build/, the game and the
# tools land in build/, the archives in build/data/.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
TSAN_BUILD ?= build-tsan
FUZZ_BUILD ?= build-fuzz
FUZZ_RUNS ?= 1000000
FUZZ_FORKS ?= $(JOBS)
JOBS ?= $(shell nproc)
# Cross builds for ARM handhelds: armhf (32-bit) or arm64, in
# build-cross/ARCH, against the Debian bullseye sysroot
# build-cross/sysroot-ARCH, with the content tools of the native build in
# $(BUILD); its package is tested on the firmware-like root
# build-cross/firmware-ARCH (glibc and SDL 2 only).
ARCH ?= armhf
CROSS_BUILD ?= build-cross
CROSS_ARCH_BUILD = $(CROSS_BUILD)/$(ARCH)
# The build's own make need not announce every directory it enters.
MAKEFLAGS += --no-print-directory

.PHONY: deps deps-game configure game build run test test-plain test-sdl12-compat test-sanitize bench bench-arm fuzz preview render-music screenshots clean \
	cross test-cross-arch test-cross dist-handheld web serve-web test-web

# What the game needs (deps-game), and that with the test tools (deps).
deps:
	./scripts/install-deps.sh test

deps-game:
	./scripts/install-deps.sh game

configure:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

# The game and its archives, nothing else.
game: deps-game configure
	cmake --build $(BUILD) -j $(JOBS) --target glimb3 data

build: deps configure
	cmake --build $(BUILD) -j $(JOBS)

# Through the launcher, as installed: the player's files go to the per-user
# directory (~/.local/share/glimb3), not into the build tree.
run: game
	GLIMB3_PROGRAM=$(BUILD)/glimb3 GLIMB3_DATA=$(BUILD)/data sh dist/glimb3.sh $(ARGS)

# Every test, then every test but the real-window ones again under the
# address and undefined-behaviour sanitizers, then the audio and session
# tests under the thread sanitizer, then the native build's tests once more
# on sdl12-compat, then the unit, headless and replay tests of the 32-bit
# ARM build and its package under the emulator, last the browser build in
# headless Chromium.
test: test-plain test-sanitize test-tsan
	$(MAKE) test-sdl12-compat
	$(MAKE) test-cross-arch ARCH=armhf
	$(MAKE) test-web

test-plain: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The SDL 1.2 of current desktop distributions is sdl12-compat over SDL 2:
# Debian's, unpacked into the build tree (not installed), under the native
# build's tests but those of the installed files, the Debian package and
# the README's commands, and e2e.play, which reads the sound file at
# 22050 Hz: sdl12-compat's device runs at 44100.
test-sdl12-compat: build
	LD_LIBRARY_PATH="$$(./scripts/unpack-sdl12-compat.sh $(BUILD)/sdl12-compat)" && export LD_LIBRARY_PATH && \
		cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -E '^e2e\.(install|readme|play|deb)$$'

test-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DG3_SANITIZE=ON >/dev/null
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && ctest --output-on-failure -j $(JOBS) -LE e2e

# The music player and the session, whose music hook runs on SDL's audio
# thread, under the thread sanitizer; reports from inside the libraries,
# which are not instrumented, are suppressed in tests/tsan.supp.
test-tsan: deps
	cmake -S . -B $(TSAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DG3_TSAN=ON >/dev/null
	cmake --build $(TSAN_BUILD) -j $(JOBS)
	cd $(TSAN_BUILD) && TSAN_OPTIONS="suppressions=$(CURDIR)/tests/tsan.supp halt_on_error=1 second_deadlock_stack=1" \
		ctest --output-on-failure -j $(JOBS) -L '^(audio|flow)$$'

# Every fuzz target for FUZZ_RUNS executions in FUZZ_FORKS processes (a
# clang build of its own);
# make test only replays their seeds and kept crash inputs.
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DG3_FUZZ=ON >/dev/null
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz-all
	sh tests/fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_RUNS) $(FUZZ_FORKS)

# The browser build's row once make web has built it.
bench: build
	./bench/run.sh $(BUILD) $(WEB_BUILD)

# Instruction counts of a handheld without vectors, under the emulator:
# the portable kernels on ARMv7, ARMv5TE and arm64, and the armhf build's
# composed, darkened and doubled frames.
bench-arm: build
	$(MAKE) cross ARCH=armhf
	sh bench/arm-count.sh $(BUILD) $(CROSS_BUILD)/armhf

preview: build
	cmake --build $(BUILD) --target preview

render-music: build
	cmake --build $(BUILD) --target render-music

# The metainfo's screenshots: build/screenshots/*.png.
screenshots: deps configure
	cmake --build $(BUILD) -j $(JOBS) --target screenshots

# The native build's tools and archives first: the cross build runs the
# former and must match the latter.
cross: deps configure
	cmake --build $(BUILD) -j $(JOBS) --target data replay
	./scripts/make-sysroot.sh $(ARCH) $(CROSS_BUILD)
	./scripts/make-sysroot.sh $(ARCH) $(CROSS_BUILD) firmware
	cmake -S . -B $(CROSS_ARCH_BUILD) -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/$(ARCH).cmake \
		-DG3_HOST_BUILD=$(abspath $(BUILD)) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(CROSS_ARCH_BUILD) -j $(JOBS)

test-cross-arch: cross
	cd $(CROSS_ARCH_BUILD) && ctest --output-on-failure -j $(JOBS)

# The handheld package of the cross build: build-cross/ARCH/glimb3-handheld-ARCH.tar.gz,
# "Glimb 3.sh" beside glimb3/, as port collections lay it out.
dist-handheld: cross
	@echo "$(CROSS_ARCH_BUILD)/glimb3-handheld-$(ARCH).tar.gz"

# Both ARM builds under the emulator.
test-cross:
	$(MAKE) test-cross-arch ARCH=armhf
	$(MAKE) test-cross-arch ARCH=arm64

# The game in a web page: build-web/index.html with its .js, .wasm and
# .data, the libraries built from Debian's source packages once; the
# native build gives the archives. serve-web serves it on 127.0.0.1
# (WEB_PORT); test-web runs the browser pass (headless Chromium, and the
# proof replays in WebAssembly under node).
WEB_BUILD ?= build-web
WEB_PORT ?= 8000

web: deps configure
	cmake --build $(BUILD) -j $(JOBS) --target data webframes levtool
	./scripts/web-build.sh $(BUILD) $(WEB_BUILD) $(JOBS)

serve-web: web
	node web/serve.mjs $(WEB_BUILD) $(WEB_PORT)

test-web: web
	cd $(WEB_BUILD) && ctest --output-on-failure -L web

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(TSAN_BUILD) $(FUZZ_BUILD) $(CROSS_BUILD) $(DEB_BUILD) $(WEB_BUILD)

# ---- Installing (Debian's games layout under PREFIX, staged under DESTDIR;
# the file list is cmake/install-files.cmake).
PREFIX ?= /usr/local
DESTDIR ?=

.PHONY: install uninstall

# Under sudo the build tree stays its owner's: the owner configures and
# builds, root only copies.
OWNER = $(shell [ "$$(id -u)" = 0 ] && [ -d "$(BUILD)" ] && stat -c %U "$(BUILD)")
AS_OWNER = $(if $(filter-out root,$(OWNER)),runuser -u $(OWNER) --)

# Packages are installed by make run, test and deps, never here: a
# package build runs this too. The programs go in stripped.
install:
	$(AS_OWNER) $(MAKE) configure
	$(AS_OWNER) cmake --build $(BUILD) -j $(JOBS) --target install-parts
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)" --strip

uninstall:
	cmake -DPREFIX="$(PREFIX)" -DDESTDIR="$(DESTDIR)" -P cmake/uninstall.cmake

# The Debian package of this machine's architecture, built by Debian's own
# tools (debian/) from a copy of the source tree in DEB_BUILD/glimb3; the
# packages (with the -dbgsym one) land in DEB_BUILD. DEB_BUILD_OPTIONS as
# for any Debian package (nocheck, parallel=N, noopt ...).
DEB_BUILD ?= build-deb
DEB_BUILD_OPTIONS ?= parallel=$(JOBS)

.PHONY: deb
deb: deps
	rm -rf $(DEB_BUILD)
	mkdir -p $(DEB_BUILD)/glimb3
	tar -c --exclude-vcs --exclude='./build*' --exclude='./$(DEB_BUILD)' --exclude='./obj-*' -f - . | tar -x -C $(DEB_BUILD)/glimb3
	cd $(DEB_BUILD)/glimb3 && DEB_BUILD_OPTIONS="$(DEB_BUILD_OPTIONS)" dpkg-buildpackage -us -uc -b
	@ls $(DEB_BUILD)/*.deb
