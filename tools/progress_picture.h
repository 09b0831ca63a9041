// The picture a timed tool draws its progress bar on: the window's own surface while the window
// is on screen, a surface in memory otherwise (tests, or a tool run without a window).
#pragma once

#include <optional>

#include "tools/memory_surface.h"
#include "tools/progress_surface.h"

class ProgressPicture {
public:
    ProgressPicture(int width, int height) : width_(width), height_(height), unseen_(width, height) {}

    ProgressSurface& Surface() {
        if (attached_ != nullptr) return *attached_;
        if (leftUnseen_) return unseen_;
        // Most games never run most tools: the picture in memory is made when first drawn on.
        if (!memory_) memory_.emplace(width_, height_);
        return *memory_;
    }
    int Width() const { return width_; }
    int Height() const { return height_; }

    // The view lends its surface while it shows the window, and takes it back (nullptr) before
    // it goes.
    void Attach(ProgressSurface* surface) { attached_ = surface; }

    // For a game nobody watches (the pack checker's play): unless a view lends its surface, what
    // the tool draws is let go instead of drawn pixel by pixel in memory.
    void LeaveUnseen() { leftUnseen_ = true; }

private:
    // The picture's size and colours, and no pixels.
    class UnseenSurface final : public ProgressSurface {
    public:
        UnseenSurface(int width, int height) : width_(width), height_(height) {}
        int Width() const override { return width_; }
        int Height() const override { return height_; }
        void Clear() override {}
        void SetBackColour(Colour colour) override { back_ = colour; }
        Colour BackColour() const override { return back_; }
        void SetForeColour(Colour) override {}
        void DrawLine(int, int, int, int) override {}
        void DrawText(int, int, const std::string&) override {}
        Colour GetPixel(int, int) const override { return kNoPixel; }
        void SetPixel(int, int, Colour) override {}
        bool HoldsPixels() const override { return false; }

    private:
        int width_;
        int height_;
        Colour back_ = 0;
    };

    int width_;
    int height_;
    UnseenSurface unseen_;
    bool leftUnseen_ = false;
    std::optional<MemorySurface> memory_;
    ProgressSurface* attached_ = nullptr;
};
