#pragma once
// The places and looks of a window's controls that code sets beside their captions and values:
// position and size in twips, bold font, text alignment, fore and fill colours, back style and
// drawing order. A window that lays itself out from core code offers this beside its form access;
// LayoutOf finds it. Missing controls raise the form access's errors (730, 340).
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "platform/form_access.h"

namespace qn7 {

// Label and text alignment.
inline constexpr int kAlignLeft = 0, kAlignRight = 1, kAlignCenter = 2;
// Back style of labels and shapes.
inline constexpr int kBackTransparent = 0, kBackOpaque = 1;
// The system's button-text colour, as a colour value that stands for a system colour.
inline constexpr std::int32_t kSystemButtonText = static_cast<std::int32_t>(0x80000012u);

class FormLayout {
 public:
  virtual ~FormLayout() = default;

  // Twips, relative to the container. The form itself ("") answers with its outer size.
  virtual double Left(const ControlId& id) const = 0;
  virtual double Top(const ControlId& id) const = 0;
  virtual double Width(const ControlId& id) const = 0;
  virtual double Height(const ControlId& id) const = 0;
  virtual void SetLeft(const ControlId& id, double twips) = 0;
  virtual void SetTop(const ControlId& id, double twips) = 0;
  virtual void SetWidth(const ControlId& id, double twips) = 0;
  virtual void SetHeight(const ControlId& id, double twips) = 0;
  // The form's inner drawing area, twips.
  virtual double ScaleWidth() const = 0;
  virtual double ScaleHeight() const = 0;

  virtual bool FontBold(const ControlId& id) const = 0;
  virtual void SetFontBold(const ControlId& id, bool bold) = 0;
  virtual int Alignment(const ControlId& id) const = 0;
  virtual void SetAlignment(const ControlId& id, int alignment) = 0;
  // 0x00BBGGRR.
  virtual std::int32_t ForeColor(const ControlId& id) const = 0;
  virtual void SetForeColor(const ControlId& id, std::int32_t color) = 0;
  virtual std::int32_t FillColor(const ControlId& id) const = 0;
  virtual void SetFillColor(const ControlId& id, std::int32_t color) = 0;
  virtual int BackStyle(const ControlId& id) const = 0;
  virtual void SetBackStyle(const ControlId& id, int style) = 0;
  // Brings the control in front of its siblings (ZOrder 0).
  virtual void BringToFront(const ControlId& id) = 0;
};

// The layout side of a form; error 438 when the form offers none.
FormLayout& LayoutOf(FormAccess& form);

// A map-backed form with layout, for tests and windowless runs. Every control starts at 0, 0
// with size 0, regular font, left-aligned, black text, white fill, opaque; BringToFront counts.
class MapFormLayout : public MapFormAccess, public FormLayout {
 public:
  struct Look {
    double left = 0, top = 0, width = 0, height = 0;
    bool bold = false;
    int alignment = kAlignLeft;
    std::int32_t foreColor = 0;
    std::int32_t fillColor = 0x00FFFFFF;
    int backStyle = kBackOpaque;
    int frontCount = 0;  // how often BringToFront was called
  };

  explicit MapFormLayout(std::string formName, double scaleWidth = 15000, double scaleHeight = 10000);

  Look& LookOf(const ControlId& id);
  const Look& LookOf(const ControlId& id) const;
  void SetScaleSize(double width, double height) {
    scaleWidth_ = width;
    scaleHeight_ = height;
  }

  double Left(const ControlId& id) const override { return LookOf(id).left; }
  double Top(const ControlId& id) const override { return LookOf(id).top; }
  double Width(const ControlId& id) const override { return LookOf(id).width; }
  double Height(const ControlId& id) const override { return LookOf(id).height; }
  void SetLeft(const ControlId& id, double twips) override { LookOf(id).left = twips; }
  void SetTop(const ControlId& id, double twips) override { LookOf(id).top = twips; }
  void SetWidth(const ControlId& id, double twips) override { LookOf(id).width = twips; }
  void SetHeight(const ControlId& id, double twips) override { LookOf(id).height = twips; }
  double ScaleWidth() const override { return scaleWidth_; }
  double ScaleHeight() const override { return scaleHeight_; }
  bool FontBold(const ControlId& id) const override { return LookOf(id).bold; }
  void SetFontBold(const ControlId& id, bool bold) override { LookOf(id).bold = bold; }
  int Alignment(const ControlId& id) const override { return LookOf(id).alignment; }
  void SetAlignment(const ControlId& id, int alignment) override { LookOf(id).alignment = alignment; }
  std::int32_t ForeColor(const ControlId& id) const override { return LookOf(id).foreColor; }
  void SetForeColor(const ControlId& id, std::int32_t color) override { LookOf(id).foreColor = color; }
  std::int32_t FillColor(const ControlId& id) const override { return LookOf(id).fillColor; }
  void SetFillColor(const ControlId& id, std::int32_t color) override { LookOf(id).fillColor = color; }
  int BackStyle(const ControlId& id) const override { return LookOf(id).backStyle; }
  void SetBackStyle(const ControlId& id, int style) override { LookOf(id).backStyle = style; }
  void BringToFront(const ControlId& id) override { ++LookOf(id).frontCount; }

 private:
  std::map<std::pair<std::string, int>, Look, std::less<>> looks_;
  double scaleWidth_;
  double scaleHeight_;
};

}  // namespace qn7
