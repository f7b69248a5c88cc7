#pragma once
// List cells bound to data models: a model base, and the cell component that
// takes a model of its own kind.

#include "engine/core/Error.h"
#include "orvane/core/GameComponent.h"

namespace Orvane::UI {

// The base of the models that list cells show.
class CellModel {
 public:
  virtual ~CellModel() = default;
};

template <class T>
  requires std::is_base_of_v<CellModel, T>
class Cell : public GameComponent {
 public:
  using EngineBase = GameComponent;
  static constexpr std::string_view kTypeName = "Cell";

  // A model of another kind fails with InvalidCastError; null is passed on.
  virtual void Setup(CellModel* model) {
    T* typed = dynamic_cast<T*>(model);
    if (model && !typed) throw engine::InvalidCastError("The model is not of the cell's kind.");
    SetModel(typed);
  }
  virtual void SetModel(T* model) = 0;

 protected:
  Cell() = default;

 private:
  BOOST_DESCRIBE_CLASS(Cell, (GameComponent), (), (), ())
};

}  // namespace Orvane::UI
