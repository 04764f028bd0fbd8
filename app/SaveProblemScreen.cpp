/*
 * Shows a message in a window of its own, without a game session. Run redraws on each pass, and
 * Draw has Lines wrap the message again for the current width, so resizing the window rewraps the
 * text. The wrapped lines stay in drawn_ for DrawnLines.
 */
#include "SaveProblemScreen.h"

#include <SDL.h>

#include <algorithm>
#include <sstream>

namespace desktop {
namespace {

constexpr float kTextSize = 20;

// Words of a paragraph, long ones (paths) cut to fit a line.
std::vector<std::string> Words(const std::string& paragraph, size_t perLine) {
    // With perLine 16, a 40-character path becomes pieces of 16, 16 and 8. perLine must be above
    // 0, or the inner loop would not advance.
    std::vector<std::string> words;
    std::istringstream in(paragraph);
    for (std::string word; in >> word;)
        for (size_t at = 0; at < word.size(); at += perLine) words.push_back(word.substr(at, perLine));
    return words;
}

}  // namespace

SaveProblemScreen::SaveProblemScreen(const AppOptions& options, std::string message)
    : options_(options),
      message_(std::move(message)),
      window_("Beauty Salon - cannot save", options.window, !options.frames),
      fonts_(window_.renderer(), FontLibrary::DefaultFont),
      surface_(window_.renderer(), fonts_) {}

int SaveProblemScreen::Run() {
    // Frames count from 1, so --frames 1 draws once and returns.
    for (long frame = 1;; ++frame) {
        Draw();
        const bool done = options_.frames && frame >= *options_.frames;
        if (done && options_.screenshot) window_.SavePng(*options_.screenshot);
        window_.Present();
        if (done) return ExitCode;
        SDL_Event event;
        // A fixed run reads no events, so a key press cannot cut it short. Otherwise the wait ends
        // after 200 ms at the latest and the window is drawn again.
        if (!options_.frames && SDL_WaitEventTimeout(&event, 200)) {
            const bool closed = event.type == SDL_QUIT ||
                                (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE);
            if (closed || event.type == SDL_KEYDOWN) return ExitCode;
        }
    }
}

// At 800 pixels and text size 20 a line holds 680 / 11, cut down to 61 characters. The lower limit
// of 16 keeps a very narrow window from getting lines of nothing.
std::vector<std::string> SaveProblemScreen::Lines(int width, float pixelSize) const {
    // The font's letters are a little over half as wide as they are high.
    const size_t perLine = size_t(std::max(16.0f, float(width) * 0.85f / (pixelSize * 0.55f)));
    std::vector<std::string> lines;
    std::istringstream paragraphs(message_);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        std::string line;
        for (const std::string& word : Words(paragraph, perLine)) {
            // The extra 1 is the space that would join the word to the line.
            if (!line.empty() && line.size() + 1 + word.size() > perLine) {
                lines.push_back(line);
                line.clear();
            }
            line += (line.empty() ? "" : " ") + word;
        }
        // Added even when empty, so a blank line in the message stays as a gap.
        lines.push_back(line);
    }
    return lines;
}

void SaveProblemScreen::Draw() {
    const WindowSize size = window_.PixelSize();
    surface_.Clear({0.16f, 0.10f, 0.12f, 1});
    drawn_ = Lines(size.width, kTextSize);
    const float lineHeight = kTextSize * 1.5f;
    // Centres the block: four lines of 30 pixels in a height of 600 start at 240. Text too tall
    // for the window starts one line height from the top instead.
    float y = std::max(lineHeight, (float(size.height) - lineHeight * float(drawn_.size())) / 2);
    for (const std::string& line : drawn_) {
        surface_.Text(line, {0, y, float(size.width), lineHeight}, {kTextSize, {1, 0.92f, 0.85f, 1}});
        y += lineHeight;
    }
    fonts_.EndFrame();
}

}  // namespace desktop
