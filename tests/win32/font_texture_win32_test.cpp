// The font texture against a real OpenGL driver: the renderer uploads the atlas as one channel,
// the atlas lets its pixels go once the texture is made, a new scale bakes and uploads them again,
// and the texture samples as the premultiplied white the toolkit's colours expect: a piece of the
// atlas drawn one texel a pixel in white over black reads back as its coverage in every channel.
// Both ways of storing the channel are tried on this driver, the one a 3.3 driver gets and the
// one a 2.1 driver gets.
#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <expected>
#include <optional>
#include <string>
#include <vector>

#include <GL/gl.h>
#include <GL/glext.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include "framework/application.h"
#include "framework/frame.h"
#include "framework/runner.h"
#include "framework/win32/gl_context.h"
#include "framework/win32/renderer.h"
#include "support/case_name.h"
#include "toolkit/context.h"
#include "toolkit/font_atlas.h"
#include "toolkit/ui.h"

namespace voran::framework::win32 {
namespace {

constexpr int WINDOW_PIXELS = 256;
// The piece of the atlas drawn, from its top left corner, where the first glyphs are packed.
constexpr int PIECE_PIXELS = 192;
constexpr wchar_t CLASS_NAME[] = L"VORAN font texture test";

// Draws the atlas's top left piece one texel a pixel at the window's top left corner, in white,
// and keeps the atlas's coverage there as the frame saw it.
class AtlasPiece final : public Application {
 public:
  void logic(toolkit::Context& /*context*/) override {}
  void ui(toolkit::Context& context, toolkit::Ui& /*root*/) override {
    // The pixels are baked at the start of the frame and wait for the renderer.
    const std::optional<toolkit::FontCoverage> coverage = context.font_atlas().coverage();
    if (!coverage.has_value()) {
      return;
    }
    width = coverage->width;
    height = coverage->height;
    piece.assign(static_cast<std::size_t>(PIECE_PIXELS * PIECE_PIXELS), 0);
    for (int y = 0; y < PIECE_PIXELS; ++y) {
      for (int x = 0; x < PIECE_PIXELS; ++x) {
        piece[static_cast<std::size_t>(y * PIECE_PIXELS + x)] =
            coverage->pixels[static_cast<std::size_t>(y * coverage->width + x)];
      }
    }
    const float points = static_cast<float>(PIECE_PIXELS) / context.pixels_per_point();
    ImGui::GetForegroundDrawList()->AddImage(
        ImGui::GetIO().Fonts->TexID, {0.0f, 0.0f}, {points, points}, {0.0f, 0.0f},
        {static_cast<float>(PIECE_PIXELS) / static_cast<float>(width),
         static_cast<float>(PIECE_PIXELS) / static_cast<float>(height)},
        IM_COL32_WHITE);
  }

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> piece{};
};

struct TextureCase {
  std::string name;
  // The version the renderer is started for, at most the driver's own.
  GlVersion version{};
  GLint internal_format = GL_R8;
};

class FontTexture : public ::testing::TestWithParam<TextureCase> {
 protected:
  void SetUp() override {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof(window_class);
    window_class.style = CS_OWNDC;
    window_class.lpfnWndProc = DefWindowProcW;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.lpszClassName = CLASS_NAME;
    ASSERT_NE(RegisterClassExW(&window_class), 0);
    window_ = CreateWindowExW(0, CLASS_NAME, CLASS_NAME, WS_POPUP | WS_VISIBLE, 0, 0, WINDOW_PIXELS,
                              WINDOW_PIXELS, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(window_, nullptr);
    std::expected<GlContext, RunError> gl = create_gl_context(window_, false);
    ASSERT_TRUE(gl.has_value()) << describe(gl.error());
    gl_ = *gl;
  }
  void TearDown() override {
    if (gl_.has_value()) {
      destroy_gl_context(*gl_);
    }
    if (window_ != nullptr) {
      DestroyWindow(window_);
    }
    UnregisterClassW(CLASS_NAME, GetModuleHandleW(nullptr));
  }

  HWND window_ = nullptr;
  std::optional<GlContext> gl_{};
};

struct Drawn {
  GLint internal_format = 0;
  GLint width = 0;
  GLint height = 0;
  // The drawn piece, top row first, one value a pixel when its three colour channels agree.
  std::vector<int> pixels{};
  int channels_apart = 0;
};

// The texture's format and size, and the piece as drawn into the back buffer.
Drawn read_back(GLuint texture) {
  Drawn drawn;
  glBindTexture(GL_TEXTURE_2D, texture);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &drawn.internal_format);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &drawn.width);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &drawn.height);
  glBindTexture(GL_TEXTURE_2D, 0);
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(WINDOW_PIXELS * WINDOW_PIXELS * 4));
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, WINDOW_PIXELS, WINDOW_PIXELS, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  drawn.pixels.resize(static_cast<std::size_t>(PIECE_PIXELS * PIECE_PIXELS));
  for (int y = 0; y < PIECE_PIXELS; ++y) {
    // GL's rows go up from the bottom.
    const std::uint8_t* row = rgba.data() + static_cast<std::size_t>(WINDOW_PIXELS - 1 - y) *
                                                static_cast<std::size_t>(WINDOW_PIXELS * 4);
    for (int x = 0; x < PIECE_PIXELS; ++x) {
      const std::uint8_t* pixel = row + x * 4;
      drawn.channels_apart += (pixel[0] != pixel[1] || pixel[1] != pixel[2]) ? 1 : 0;
      drawn.pixels[static_cast<std::size_t>(y * PIECE_PIXELS + x)] = pixel[0];
    }
  }
  return drawn;
}

TEST_P(FontTexture, IsOneChannelSampledAsPremultipliedWhiteAndTheAtlasLetsItsPixelsGo) {
  const TextureCase& c = GetParam();
  toolkit::Context context;
  ASSERT_GE(gl_->version, c.version) << "the driver is older than the case";
  std::expected<Renderer, RunError> renderer = start_renderer(c.version);
  ASSERT_TRUE(renderer.has_value()) << describe(renderer.error());
  AtlasPiece application;
  GLuint previous_texture = 0;
  int frames = 0;
  for (const float pixels_per_point : {1.0f, 1.5f}) {
    SCOPED_TRACE("pixels per point " + std::to_string(pixels_per_point));
    const float points = static_cast<float>(WINDOW_PIXELS) / pixels_per_point;
    toolkit::FrameOutput output = run_frame(context, application,
                                            toolkit::RawInput{.time = 0.1 * ++frames,
                                                              .pixels_per_point = pixels_per_point,
                                                              .screen_size = {points, points},
                                                              .focused = true});
    ASSERT_TRUE(output.font_texture_changed);
    ASSERT_FALSE(application.piece.empty()) << "the frame found no pixels to draw from";
    render_frame(*renderer, context.font_atlas(), output, WINDOW_PIXELS, WINDOW_PIXELS,
                 {0.0f, 0.0f, 0.0f, 1.0f});
    glFinish();

    const ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    EXPECT_FALSE(context.font_atlas().coverage().has_value());
    EXPECT_EQ(atlas.TexPixelsAlpha8, nullptr);
    EXPECT_EQ(atlas.TexPixelsRGBA32, nullptr);
    ASSERT_NE(renderer->font_texture, 0u);
    EXPECT_NE(renderer->font_texture, previous_texture);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(atlas.TexID), renderer->font_texture);
    previous_texture = renderer->font_texture;

    const Drawn drawn = read_back(renderer->font_texture);
    EXPECT_EQ(drawn.internal_format, c.internal_format);
    EXPECT_EQ(drawn.width, application.width);
    EXPECT_EQ(drawn.height, application.height);
    EXPECT_EQ(drawn.channels_apart, 0);
    // Edges of glyphs are partly covered: the piece tells premultiplied white from plain white
    // or black.
    int partial = 0;
    int mismatched = 0;
    std::string first_mismatch;
    for (std::size_t index = 0; index < drawn.pixels.size(); ++index) {
      const int expected = application.piece[index];
      partial += (expected > 0 && expected < 255) ? 1 : 0;
      if (std::abs(drawn.pixels[index] - expected) > 1) {
        if (mismatched++ == 0) {
          first_mismatch = "pixel (" + std::to_string(index % PIECE_PIXELS) + ", " +
                           std::to_string(index / PIECE_PIXELS) + ") drawn " +
                           std::to_string(drawn.pixels[index]) + ", coverage " +
                           std::to_string(expected);
        }
      }
    }
    EXPECT_GT(partial, 100);
    EXPECT_EQ(mismatched, 0) << "first: " << first_mismatch;
    SwapBuffers(gl_->device);
  }
  stop_renderer(*renderer);
}

INSTANTIATE_TEST_SUITE_P(Drivers, FontTexture,
                         ::testing::Values(TextureCase{.name = "red_swizzled_from_3_3",
                                                       .version = GlVersion{3, 3},
                                                       .internal_format = GL_R8},
                                           TextureCase{.name = "intensity_below_3_3",
                                                       .version = GlVersion{2, 1},
                                                       .internal_format = GL_INTENSITY8}),
                         testing::CaseName{});

}  // namespace
}  // namespace voran::framework::win32
