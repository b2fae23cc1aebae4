# Thin wrapper over the CMake presets; see README.md.
.PHONY: deps build run test test-normal test-asan gallery bench clean

deps:
	@scripts/install-deps

build: deps
	cmake --preset default
	cmake --build --preset default

run: build
	./build/src/pendravo

test-normal: deps
	cmake --preset default
	cmake --build --preset default
	ctest --preset default

test-asan: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

test: test-normal test-asan

gallery: build
	QT_QPA_PLATFORM=offscreen ./build/src/pendravo_gallery build/gallery

bench: build
	for b in build/bench/*_bench; do QT_QPA_PLATFORM=offscreen $$b || exit 1; done

clean:
	rm -rf build build-asan
