#pragma once
// Watches, before each frame of a windowed run, for the screen element a
// --screenshot-when picture waits for.
#include <utility>

#include "app/CommandLine.h"

namespace wg::app {

class ScreenshotCueWatch {
public:
    explicit ScreenshotCueWatch(ScreenshotCue cue) : cue_(std::move(cue)) {}

    // True once the element has been visible, with no loading screen over
    // it, for the cue's frames in a row; a shorter showing starts the count over.
    bool Due();
    const ScreenshotCue& cue() const { return cue_; }
    // The most frames in a row it was visible: tells "never shown" from "closed too soon".
    int longestShown() const { return longest_; }

private:
    ScreenshotCue cue_;
    int shown_ = 0;
    int longest_ = 0;
};

}  // namespace wg::app
