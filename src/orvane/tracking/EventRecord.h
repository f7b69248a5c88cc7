#pragma once
// What the analytics event records share: the class-wide record that the
// factories fill, chained setters, and queueing a copy in the analytics channel.

#include <any>
#include <optional>
#include <string>
#include <type_traits>

#include "orvane/tracking/FirebaseTracking.h"

namespace Orvane::Tracking {

// A text parameter; not set while it is missing.
using Text = std::optional<std::string>;

// Self may derive through a template of its own (CurrencyRecord), so the constructor
// cannot be kept for Self alone.
template <class Self>
class EventRecord {  // NOLINT(bugprone-crtp-constructor-accessibility)
 public:
  // Queues a copy of the record; later changes to it do not reach the copy.
  void Track() const { FirebaseTracking::LogEvent(std::any(static_cast<const Self&>(*this))); }

 protected:
  // The type's scratch record, from its first use to the end of the app.
  static Self& ClassEvent() {
    static Self record;
    return record;
  }
  // A factory's result: the class-wide record becomes `record`, and a copy is returned.
  static Self Store(const Self& record) { return ClassEvent() = record; }
  // Sets one property of this record and returns a copy, so that setters chain.
  template <class M, class C>
    requires std::is_base_of_v<C, Self>
  Self With(M C::* property, M value) {
    static_cast<Self&>(*this).*property = std::move(value);
    return static_cast<const Self&>(*this);
  }
};

}  // namespace Orvane::Tracking
