/*
 * Draws an ad card and sends the player's taps back to it. Build creates the hidden node tree
 * once, and Show fills it from a card and keeps a share of that card while it is on screen. From
 * then on Frame polls the card, so a card closed elsewhere also takes the screen down. The view
 * reaches the screen through a reference that may have gone stale.
 */
#include "services/local/screens/AdCardScreen.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/local/screens/ScreenKit.h"

namespace services::local {
namespace {

constexpr engine::Vec2 kCardSize{1200, 680};
constexpr engine::Vec2 kCloseSize{120, 120};
// Runs from the panel's top right corner to the button's centre: 90 less half of 120 leaves a
// margin of 30.
constexpr engine::Vec2 kCloseOffset{-90, -90};
constexpr const char* kCloseIcon = "\uF156";  // the icon font's cross
constexpr const char* kTagline = "The new season is in: come and see";

}  // namespace

AdCardScreen& AdCardScreen::Build(engine::Canvas& overlay) {
  engine::RectTransform& panel = kit::Stretch("Ad card", overlay.GetTransform());
  auto& screen = panel.GetNode().AddComponent<AdCardScreen>();
  kit::Fill(panel, kit::kCharcoal.WithAlpha(0.97f));
  engine::RectTransform& card = kit::Card("Ad", panel, {0.5f, 0.5f}, kCardSize, kit::kPaper);
  // The button sits on the card's own node. Labels made by the kit take no raycasts, so a tap on
  // the text lands on the card beneath.
  auto& body = card.GetNode().AddComponent<engine::Button>();
  body.onClick.AddListener(engine::Callback<>::Function(&screen, [&screen] {
    if (screen.card_) screen.card_->Click();
  }));
  engine::RectTransform& badge = kit::Card("Ad badge", card, {0, 1}, {110, 64}, kit::kCoral, {100, -70});
  kit::Label(badge, "Ad", kit::kTextSize, kit::kPaper).SetFontStyle(engine::FontStyle::Bold);
  screen.advertiser_ = &kit::Label(kit::Place("Advertiser", card, {0.5f, 0.62f}, {1080, 120}), "", 80, kit::kTeal);
  screen.advertiser_->SetFontStyle(engine::FontStyle::Bold);
  kit::Label(kit::Place("Tagline", card, {0.5f, 0.42f}, {1080, 80}), kTagline, kit::kTextSize, kit::kCharcoal);
  screen.caption_ = &kit::Label(kit::Place("Caption", card, {0.5f, 0.14f}, {1080, 70}), "", 36, kit::kCharcoal);
  engine::RectTransform& close = kit::Place("Close", panel, {1, 1}, kCloseSize, kCloseOffset);
  // The card is closed first because Hide drops the reference needed to reach it.
  kit::LabelButton(close, kCloseIcon, kit::kPaper, kit::kCharcoal, screen, [&screen] {
    if (screen.card_) screen.card_->Close();
    screen.Hide();
  });
  screen.panel_ = &panel.GetNode();
  panel.GetNode().SetActive(false);
  return screen;
}

// The card must not be null, as its texts are read at once.
void AdCardScreen::Show(std::shared_ptr<AdCard> card) {
  card_ = std::move(card);
  advertiser_->SetText(card_->Advertiser());
  caption_->SetText(card_->Caption());
  panel_->SetActive(true);
}

void AdCardScreen::Frame() {
  if (!card_) return;
  if (!card_->IsOpen()) return Hide();
  caption_->SetText(card_->Caption());
}

void AdCardScreen::Hide() {
  card_.reset();
  panel_->SetActive(false);
}

// Closing the card when the screen is gone keeps it from staying open with no button to end it.
void AdCardScreenView::Open(std::shared_ptr<AdCard> card) {
  if (AdCardScreen* screen = screen_.TryGet())
    screen->Show(std::move(card));
  else
    card->Close();
}

}  // namespace services::local
