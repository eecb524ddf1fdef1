// The parts that every panel is put together from. Each function adds one named child and returns what a
// panel binds to, so a panel's builder reads like its outline:
//
//   Object& popup = kit::Dialog(root, "锯木厂");
//   panel.levelText = kit::StatRow(kit::Card(popup), "Level", "等级", icons::Hammer());
//   panel.levelSlider = kit::Bar(popup, "Experience");
//   panel.resourceRoot = kit::CostList(popup, "Cost");
//   Object& buttons = kit::Row(popup, "Buttons");
//   panel.fastButton = kit::TextButton(buttons, "FastBtn", "加速", kit::Role::Video);
//
// A popup, a column and a card stack their children; a row lines them up. To give a part another size or
// place, change kit::RectOf(part).
#pragma once

#include <string>

#include "content/ui/glyphs.h"
#include "content/ui/theme.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "ui/animated_button.h"

namespace velmarin::kit {

inline UiRect& RectOf(const Object& part) { return part.Require<UiRect>(); }
inline UiRect& RectOf(const Component& part) { return RectOf(part.object); }

// Panels.

// Makes `root` a backdrop that dims and blocks the screen, and returns its "Popup", which is as tall as its
// content and pops in whenever it is shown. The popup starts with the label "Title".
Object& Modal(Object& root, std::string title);
// The round cross on a popup's corner.
AnimatedButton& CloseButton(Object& popup, std::string name = "CloseBtn");
// A modal panel whose "Popup/CloseBtn" hides `root`.
Object& Dialog(Object& root, std::string title);
// The popup's surface alone, for a panel that leaves the rest of the screen in play.
Object& Sheet(Object& parent, std::string name);

// Groups. They are as tall as their content, and share the width of a row that they are in.

Object& Column(Object& parent, std::string name, float spacing = theme::kGap);
Object& Row(Object& parent, std::string name, float spacing = theme::kGap);
// Rows that wrap.
Object& Grid(Object& parent, std::string name, float spacing = theme::kGap);
// A column on a darker ground.
Object& Card(Object& parent, std::string name = "Card");
// Pushes apart what stands before and after it in a row.
void Spacer(Object& row);
bool IsRow(const Object& group);
// Lets a part take an equal share of the spare width, if it is in a row.
void ShareRow(const Object& part);

// Things to look at.

Label& Text(Object& parent, std::string name, std::string text = {}, TextStyle style = theme::kBody);
// A label that fills its parent, less `margin`.
Label& Caption(Object& parent, std::string name, std::string text, TextStyle style, Insets margin = {});
Image& Icon(Object& parent, std::string name, Sprite sprite, float size = 96, Color color = kWhite);
// A plain shape that fills its parent.
Image& Plate(Object& parent, std::string name, Color color, Shape shape = theme::kPill);
// A white glyph, "Glyph", on a coloured disc.
Object& Badge(Object& parent, std::string name, Sprite glyph, Color color, float size = 64);
// A picture that fills such a disc.
Object& Portrait(Object& parent, std::string name, Sprite picture, Color color, float size);
// A caption on the left, and on the right the label "Value", which it returns.
Label& StatRow(Object& parent, std::string name, std::string caption, Sprite icon = {});
// A row that starts with a caption, for a control to be added on its right.
Object& CaptionedRow(Object& parent, std::string name, std::string caption, Sprite icon = {});

// Keeps a part turning clockwise, also while the game is paused.
void Spin(Object& part, float turnsPerSecond);
// A ring of dots that asks the player to wait.
Object& Spinner(Object& parent, std::string name, Color color);

// A progress bar, on a panel or over the world. The tint of its fill is its colour.
Slider& Bar(Object& parent, std::string name, Color color = palette::kUiGreen, float height = 52);
Slider& HudBar(Object& parent, std::string name, Color color, float height = 40);
// A line of text across a bar.
Label& BarText(Slider& bar, std::string name = "Text");

// Controls.

enum class Role { Primary, Secondary, Danger, Video };

// With the label "Text", after the image "Icon" if there is one. A video button has its own icon.
AnimatedButton& TextButton(Object& parent, std::string name, std::string caption, Role role = Role::Primary,
                           Sprite icon = {});
// A round one, with the image "Icon".
AnimatedButton& IconButton(Object& parent, std::string name, Sprite icon, Role role = Role::Secondary,
                           float size = 120);
Slider& DragSlider(Object& parent, std::string name);
// The look of an on/off switch: at 1 its knob is on the right of a green track. It takes no touches itself.
Slider& SwitchTrack(Object& parent, std::string name);
// A row of which one choice is on, and a choice for it.
Object& Choices(Object& parent, std::string name);
Toggle& Choice(Object& choices, std::string name, std::string caption);
TextField& Field(Object& parent, std::string name, std::string placeholder, int lines = 1);

}  // namespace velmarin::kit
