// A page, a popup and a sheet pushed with the shipped transitions and drawn
// through the renderer; the frames are written as PNGs and read back.

#include <stb_image.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "orvane/screens/JournalScreens.h"

namespace Orvane::UI::testing {
namespace {

// Half of the canvas in each direction, as the sample points below assume: one window pixel covers
// two canvas units. The teal card sits 200 units above the centre, so 100 pixels above row 270,
// which is the row 170 sampled later.
constexpr engine::Vec2i kWindow{960, 540};

// Pixels are packed RGB, three bytes each, row after row from the top. In a 960 wide frame, pixel
// (40, 270) starts at (270 * 960 + 40) * 3 = 777720. At does not check its arguments, so x and y
// must lie inside the image.
struct Shot {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;
  std::array<int, 3> At(int x, int y) const {
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
  }
};

class ScreensDrawnTest : public ScreenFixture {
 protected:
  // Runs before any fixture of the suite is constructed, which matters because the Drawn fixture
  // needs a current GL context. The variable must be set before the window opens, since SDL picks
  // its video driver when video starts. The suite owns the released window until TearDownTestSuite
  // deletes it.
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    window_ = engine::Window::Open({.title = "screens", .size = kWindow, .offscreen = true}).release();
  }
  static void TearDownTestSuite() {
    delete window_;
    window_ = nullptr;
  }
  ScreensDrawnTest() : ScreenFixture(Kind::Drawn) {
    input.SetScreenSize(engine::Vec2(kWindow));
    folder = std::filesystem::path(::testing::TempDir()) / "hemline-screens";
    std::filesystem::create_directories(folder);
  }
  // A rounded card of a colour, centred in its parent, with a label.
  static engine::RectTransform& Card(engine::Transform& parent, engine::Vec2 size, engine::Color colour,
                                     const std::string& label) {
    engine::Node& node = engine::Node::Create<engine::RectTransform>("card", &parent);
    auto& rect = static_cast<engine::RectTransform&>(node.GetTransform());
    rect.SetSizeDelta(size);
    auto& image = node.AddComponent<engine::Image>();
    image.SetSprite(engine::CanvasSystem::Get().RoundedRect(28));
    image.SetType(engine::ImageType::Sliced);
    image.SetColor(colour);
    engine::Node& text = engine::Node::Create<engine::RectTransform>("label", &rect);
    // The label is 40 units smaller than the card on both axes and centred, which leaves a margin
    // of 20 on each side.
    static_cast<engine::RectTransform&>(text.GetTransform()).SetSizeDelta(size - engine::Vec2(40));
    auto& words = text.AddComponent<engine::Text>();
    words.SetText(label);
    words.SetFontSize(56);
    words.SetAlignment(engine::TextAnchor::MiddleCenter);
    return rect;
  }
  // Reads the written file back instead of the framebuffer, so the checks cover what is in the
  // PNG. The last argument of stbi_load forces three channels whatever the file holds; if the file
  // cannot be read, rgb stays empty.
  Shot Save(const std::string& name) {
    std::string path = (folder / (name + ".png")).string();
    EXPECT_TRUE(engine::render::Find()->SaveScreenshot(path));
    Shot shot;
    int channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &shot.width, &shot.height, &channels, 3);
    if (data) shot.rgb.assign(data, data + static_cast<size_t>(shot.width * shot.height * 3));
    stbi_image_free(data);
    std::printf("screens frame: %s\n", path.c_str());
    return shot;
  }
  // Rounds to whole frames: 0.1 s gives 6 frames and 0.4 s gives 24.
  void Run(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f), 1 / 60.0f); }

  std::filesystem::path folder;
  static inline engine::Window* window_ = nullptr;
};

void ExpectColour(std::array<int, 3> actual, engine::Color expected, const char* what) {
  std::array<float, 3> want{expected.r * 255, expected.g * 255, expected.b * 255};
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], want[i], 6) << what << ", channel " << i;
}

TEST_F(ScreensDrawnTest, APageAPopupAndASheetEnterWithTheirTransitions) {
  const engine::Color wall = engine::Color::Hex(0xF4EEE4), teal = engine::Color::Hex(0x1F6F6B);
  const engine::Color coral = engine::Color::Hex(0xEE7B5B), oak = engine::Color::Hex(0xD2A877);
  Page& shop = Template<Page>("Shop");
  shop.GetNode().AddComponent<engine::Image>().SetColor(wall);
  Card(shop.GetTransform(), {900, 360}, teal, "Hemline").SetAnchoredPosition({0, 200});
  Popup& receipt = Template<Popup>("Receipt");
  Card(receipt.GetTransform(), {640, 400}, coral, "Thank you!");
  Sheet& tab = Template<Sheet>("Tab");
  tab.GetNode().AddComponent<engine::Image>().SetColor(oak);

  // The containers are created from back to front, as later siblings draw over earlier ones:
  // sheets over pages, popups over both.
  auto& pages = Container<PageContainer>("pages");
  auto& sheetArea = Container<SheetContainer>("sheets");
  auto& bar = static_cast<engine::RectTransform&>(sheetArea.GetTransform());
  // Turns the stretched container into a bar on the bottom edge: full width, growing 220 units
  // upwards from its pivot, which is the lowest 110 rows of the window.
  bar.SetAnchorMax({1, 0});
  bar.SetPivot({0.5f, 0});
  bar.SetSizeDelta({0, 220});
  auto& popups = Container<PopupContainer>("popups");

  // The push is not awaited, so the page is still sliding while the sheet registers and starts to
  // show. The registration must end first, because Show looks the sheet up by its id.
  pages.Push("Shop", true);
  Await(sheetArea.Register("Tab", {}, true, "tab"));
  sheetArea.Show("tab", true);
  Run(0.1f);
  Shot sliding = Save("1-page-sliding-in");
  ExpectColour(sliding.At(40, 270), engine::Color::Black(), "the page has not reached the left edge yet");
  ExpectColour(sliding.At(300, 380), wall, "the page's wall is on screen");
  Run(0.4f);
  Shot shown = Save("2-page-and-sheet");
  ExpectColour(shown.At(40, 270), wall, "the page fills the screen");
  ExpectColour(shown.At(480, 170), teal, "the card");
  ExpectColour(shown.At(480, 500), oak, "the sheet along the bottom");

  auto popup = popups.Push("Receipt", true);
  Run(0.1f);
  Save("3-popup-opening");
  Await(popup);
  Run(0.1f);
  Shot over = Save("4-popup-over-backdrop");
  ExpectColour(over.At(480, 300), coral, "the popup's card");
  std::array<int, 3> dimmed = over.At(40, 270);
  // The wall's red is 244, so the bounds let through between about a quarter and three fifths of
  // it. The point lies left of the popup's card, which spans columns 320 to 640.
  EXPECT_LT(dimmed[0], 150) << "the backdrop dims the page";
  EXPECT_GT(dimmed[0], 60);
}

}  // namespace
}  // namespace Orvane::UI::testing
