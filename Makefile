# The two commands of the README. Everything else is CMake.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
WERROR ?= OFF
SANITIZE ?= OFF
JOBS ?= $(shell nproc)
FRAMES ?= 600

.PHONY: run test build deps configure

deps:
	@bash scripts/deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
	  -DWG_WERROR=$(WERROR) -DWG_SANITIZE=$(SANITIZE) > /dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# The game alone: tests and benchmarks are built by `make build` and `make test`.
run: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target wasteland
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ] && [ -z "$$SDL_VIDEODRIVER" ]; then \
	  echo "No display: run headless with '$(BUILD_DIR)/wasteland --headless --frames $(FRAMES)' or offscreen with 'SDL_VIDEODRIVER=offscreen $(BUILD_DIR)/wasteland --screenshot shot.png --after-frames 30'."; \
	else \
	  $(BUILD_DIR)/wasteland; \
	fi

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)
