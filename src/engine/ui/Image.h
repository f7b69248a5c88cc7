#pragma once
// An image: a sprite (or plain white) stretched over the rectangle, sliced as a
// 9-patch (rounded cards), or filled horizontally, vertically or radially.

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where a fill starts: Left 0 and Right 1 across, Bottom 0 and Top 1 up, and
// Bottom 0, Right 1, Top 2, Left 3 around.
using FillOrigin = int;

class Image final : public Graphic {
 public:
  Sprite* GetSprite() const { return sprite_.TryGet(); }
  void SetSprite(Ref<Sprite> sprite);
  ImageType Type() const { return type_; }
  void SetType(ImageType type) { type_ = type; }
  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  FillOrigin GetFillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
  // The filled fraction, kept within 0 to 1.
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = mathf::Clamp01(amount); }
  bool FillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
  // Simple and filled images keep the sprite's proportions inside the rectangle.
  bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }
  // Whether a sliced image draws its middle.
  bool FillCenter() const { return fillCenter_; }
  void SetFillCenter(bool fill) { fillCenter_ = fill; }

  void Populate(UiMesh& mesh) override;
  LayoutSizes GetLayoutSizes(int axis) const override;

 private:
  engine::Rect Fitted(const engine::Rect& rect) const;
  void PopulateSliced(UiMesh& mesh, const engine::Rect& rect);
  void PopulateFilled(UiMesh& mesh, const engine::Rect& rect);
  void PopulateRadial(UiMesh& mesh, const engine::Rect& rect, Vec2 uvMin, Vec2 uvMax);

  Ref<Sprite> sprite_;
  ImageType type_ = ImageType::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  FillOrigin fillOrigin_ = 0;
  float fillAmount_ = 1;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
  bool fillCenter_ = true;

  ENGINE_CLASS(Image, Graphic, (), (),
               (sprite_, type_, fillMethod_, fillOrigin_, fillAmount_, fillClockwise_, preserveAspect_, fillCenter_))
};

// Any texture over the rectangle, such as a camera's render target.
class RawImage final : public Graphic {
 public:
  Texture* GetTexture() const { return texture_.TryGet(); }
  void SetTexture(Ref<Texture> texture) { texture_ = texture; }
  // The part of the texture shown: x, y, width, height in texture coordinates.
  Vec4 UvRect() const { return uvRect_; }
  void SetUvRect(Vec4 uv) { uvRect_ = uv; }

  void Populate(UiMesh& mesh) override;

 private:
  Ref<Texture> texture_;
  Vec4 uvRect_{0, 0, 1, 1};
  ENGINE_CLASS(RawImage, Graphic, (), (), (texture_, uvRect_))
};

}  // namespace engine
