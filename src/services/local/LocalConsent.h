#pragma once
// The consent stand-in: a dialog that asks once whether ads may use this
// device's data; the answer is kept in the preference store. A script can make
// the update or the form fail, for tests.

#include <memory>

#include "services/ConsentPort.h"
#include "services/local/ChoiceDialog.h"

namespace services::local {

// What a test makes fail.
struct ConsentScript {
  bool failUpdate = false;
  bool failForm = false;
};

class LocalConsent final : public ConsentPort {
 public:
  static constexpr const char* kChoiceKey = "consent_choice";  // 1 allowed, 2 refused
  static constexpr int kInternalError = 1;
  static constexpr int kNotUpdated = 2;
  enum Answer { kAllow = 0, kRefuse = 1 };

  explicit LocalConsent(std::shared_ptr<ChoiceDialog> dialog, ConsentScript script = {})
      : dialog_(std::move(dialog)), script_(script) {}

  engine::Task<std::optional<FormError>> RequestConsentInfoUpdate() override;
  engine::Task<std::optional<FormError>> LoadAndShowConsentFormIfRequired() override;
  bool CanRequestAds() const override;

 private:
  std::shared_ptr<ChoiceDialog> dialog_;
  ConsentScript script_;
  bool updated_ = false;
};

}  // namespace services::local
