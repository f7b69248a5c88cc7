#pragma once
// The message table: every localised notice, button label and hint of the game
// as a field, each an entry of the "Messages" string table under its own name, and
// the operations that put format arguments into a localised text.

#include "engine/locale/LocalizedString.h"
#include "engine/scene/World.h"

namespace game {

class LocalizedText;

class LocalizationStringManager : public engine::Component {
 public:
  static constexpr const char* kTable = "Messages";
  // The scene's table; throws when the scene has none.
  static LocalizationStringManager& Get();

  // Labels of the interaction buttons.
  engine::LocalizedString throwString = Message("throwString");
  engine::LocalizedString openString = Message("openString");
  engine::LocalizedString closeString = Message("closeString");
  engine::LocalizedString leaveString = Message("leaveString");
  engine::LocalizedString returnString = Message("returnString");
  engine::LocalizedString placeString = Message("placeString");
  engine::LocalizedString takeString = Message("takeString");
  engine::LocalizedString setPriceString = Message("setPriceString");
  engine::LocalizedString rotate45String = Message("rotate45String");
  engine::LocalizedString rotateString = Message("rotateString");
  // Notices.
  engine::LocalizedString storeNameEmpty = Message("storeNameEmpty");
  engine::LocalizedString itemRecycled = Message("itemRecycled");
  engine::LocalizedString notEnoughMoney = Message("notEnoughMoney");
  engine::LocalizedString licenseAccquired = Message("licenseAccquired");
  engine::LocalizedString cartCleared = Message("cartCleared");
  engine::LocalizedString cartEmpty = Message("cartEmpty");
  engine::LocalizedString orderComplete = Message("orderComplete");
  engine::LocalizedString itemAdded = Message("itemAdded");
  engine::LocalizedString sectionOpened = Message("sectionOpened");
  engine::LocalizedString alreadyHaveCashier = Message("alreadyHaveCashier");
  engine::LocalizedString checkoutComplete = Message("checkoutComplete");
  engine::LocalizedString paymentIncorrect = Message("paymentIncorrect");
  engine::LocalizedString servicePurchased = Message("servicePurchased");
  engine::LocalizedString notEnoughEnergy = Message("notEnoughEnergy");
  engine::LocalizedString requireHigherStoreLevel = Message("requireHigherStoreLevel");
  engine::LocalizedString boxSizeIncorrect = Message("boxSizeIncorrect");
  engine::LocalizedString boxIsEmpty = Message("boxIsEmpty");
  engine::LocalizedString noRackSlotFound = Message("noRackSlotFound");
  engine::LocalizedString productTypeDoesntMatch = Message("productTypeDoesntMatch");
  engine::LocalizedString boxIsFull = Message("boxIsFull");
  engine::LocalizedString doorIsLocked = Message("doorIsLocked");
  engine::LocalizedString syntaxError = Message("syntaxError");
  engine::LocalizedString canOnlyDisplayIn = Message("canOnlyDisplayIn");
  engine::LocalizedString displayFull = Message("displayFull");
  engine::LocalizedString packageDelivered = Message("packageDelivered");
  engine::LocalizedString cashierWorkingTimeout = Message("cashierWorkingTimeout");
  engine::LocalizedString cantThrowHere = Message("cantThrowHere");
  engine::LocalizedString featureComingSoon = Message("featureComingSoon");
  engine::LocalizedString inputIncorrect = Message("inputIncorrect");
  engine::LocalizedString alreadyClaimed = Message("alreadyClaimed");
  engine::LocalizedString pleaseCombackLater = Message("pleaseCombackLater");
  engine::LocalizedString giftBoxAppeared = Message("giftBoxAppeared");
  // Pointing hints and the box indicator.
  engine::LocalizedString interactableString = Message("interactableString");
  engine::LocalizedString pickableString = Message("pickableString");
  engine::LocalizedString placeableString = Message("placeableString");
  engine::LocalizedString checkoutString = Message("checkoutString");
  engine::LocalizedString pcString = Message("pcString");
  engine::LocalizedString doorOpenString = Message("doorOpenString");
  engine::LocalizedString doorCloseString = Message("doorCloseString");
  engine::LocalizedString storeNameString = Message("storeNameString");
  engine::LocalizedString itemBoxCount = Message("itemBoxCount");
  // The rate-us dialog.
  engine::LocalizedString ratingTitle = Message("ratingTitle");
  engine::LocalizedString feedBackTitle = Message("feedBackTitle");
  engine::LocalizedString awesomeTitle = Message("awesomeTitle");
  engine::LocalizedString ratingDes = Message("ratingDes");
  engine::LocalizedString feedBackDes = Message("feedBackDes");
  engine::LocalizedString awesomeDes = Message("awesomeDes");
  engine::LocalizedString thankTitle = Message("thankTitle");
  engine::LocalizedString thankDes = Message("thankDes");
  // Texts of panels and cells.
  engine::LocalizedString noItem = Message("noItem");
  engine::LocalizedString waiting = Message("waiting");
  engine::LocalizedString cardPayment = Message("cardPayment");
  engine::LocalizedString cashPayment = Message("cashPayment");
  engine::LocalizedString requireStoreLevel = Message("requireStoreLevel");
  engine::LocalizedString requireSection = Message("requireSection");
  engine::LocalizedString loading = Message("loading");

  // Gives the string a one-slot argument list when it has none, sets slot 0 and refreshes it.
  static void UpdateArgument(engine::LocalizedString& text, engine::TextArgument argument);
  // The same with two slots.
  static void UpdateArgument(engine::LocalizedString& text, engine::TextArgument first, engine::TextArgument second);
  // The same on a label's string, then the label shows the new wording.
  static void UpdateArgument(LocalizedText& text, engine::TextArgument argument);
  static void UpdateArgument(LocalizedText& text, engine::TextArgument first, engine::TextArgument second);

 private:
  static engine::LocalizedString Message(const char* key) { return {kTable, key}; }

  // The table is one scene component whose entries are fixed above and never
  // authored or cloned, so no field is listed (a list holds at most 52 anyway).
  ENGINE_CLASS_NOFIELDS(LocalizationStringManager, engine::Component)
};

}  // namespace game
