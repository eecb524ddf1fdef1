// The one palette of the game. Models, islands and effects take their colours from here.
#pragma once

#include "engine/math/color.h"

namespace velmarin::palette {

// Plain colours, for paint, cloth and lights.
inline constexpr Color kRed = Color::Hex(0xE5533F);
inline constexpr Color kRedDark = Color::Hex(0xAB3536);
inline constexpr Color kOrange = Color::Hex(0xF6902F);
inline constexpr Color kYellow = Color::Hex(0xFFD04A);
inline constexpr Color kGreen = Color::Hex(0x55BC5A);
inline constexpr Color kTeal = Color::Hex(0x2FB5AA);
inline constexpr Color kCyan = Color::Hex(0x6FE6F2);
inline constexpr Color kBlue = Color::Hex(0x3F8EE0);
inline constexpr Color kNavy = Color::Hex(0x2F4B80);
inline constexpr Color kViolet = Color::Hex(0x9462DE);
inline constexpr Color kPink = Color::Hex(0xF58BAE);
inline constexpr Color kCream = Color::Hex(0xFAEFD5);
inline constexpr Color kIvory = Color::Hex(0xF6F4EC);
inline constexpr Color kInk = Color::Hex(0x2A2D3C);

// The two sides of a fight.
inline constexpr Color kFriend = kBlue;
inline constexpr Color kEnemy = kRed;

// Ground.
inline constexpr Color kGrass = Color::Hex(0x8CC45C);
inline constexpr Color kGrassLight = Color::Hex(0xB2D66E);
inline constexpr Color kGrassDark = Color::Hex(0x58A34E);
inline constexpr Color kMoss = Color::Hex(0x7C9F55);
inline constexpr Color kDryGrass = Color::Hex(0xC9B95C);
inline constexpr Color kSand = Color::Hex(0xF2DDA4);
inline constexpr Color kSandWet = Color::Hex(0xD6BC84);
inline constexpr Color kPath = Color::Hex(0xE0C088);
inline constexpr Color kEarth = Color::Hex(0xB07F52);
inline constexpr Color kSoil = Color::Hex(0x7A5238);
inline constexpr Color kSnow = Color::Hex(0xF1F6FC);
inline constexpr Color kIce = Color::Hex(0xBFDDF2);
inline constexpr Color kAsh = Color::Hex(0x706A76);
inline constexpr Color kDusk = Color::Hex(0x7C6AAE);

// Stone.
inline constexpr Color kStone = Color::Hex(0xA2A6AE);
inline constexpr Color kStoneLight = Color::Hex(0xC9CACA);
inline constexpr Color kStoneDark = Color::Hex(0x707787);
inline constexpr Color kBasalt = Color::Hex(0x474659);
inline constexpr Color kMarble = Color::Hex(0xEFE9DC);
inline constexpr Color kBrick = Color::Hex(0xC06A4C);

// Plants.
inline constexpr Color kLeaf = Color::Hex(0x4FA845);
inline constexpr Color kLeafLight = Color::Hex(0x9AD64F);
inline constexpr Color kLeafDark = Color::Hex(0x2F8248);
inline constexpr Color kFir = Color::Hex(0x226E52);
inline constexpr Color kFirLight = Color::Hex(0x4BA462);
inline constexpr Color kBlossom = Color::Hex(0xF08CB0);
inline constexpr Color kBlossomLight = Color::Hex(0xFFD3E0);
inline constexpr Color kAutumn = Color::Hex(0xDD622E);
inline constexpr Color kAutumnLight = Color::Hex(0xFBB63F);
inline constexpr Color kWheat = Color::Hex(0xEFC250);
inline constexpr Color kBark = Color::Hex(0x865A3B);
inline constexpr Color kBarkDark = Color::Hex(0x5A3E33);

// Building materials.
inline constexpr Color kWood = Color::Hex(0xBC8550);
inline constexpr Color kWoodLight = Color::Hex(0xE6BC7E);
inline constexpr Color kWoodDark = Color::Hex(0x7D5236);
inline constexpr Color kPlaster = Color::Hex(0xF6E8CB);
inline constexpr Color kThatch = Color::Hex(0xDDB05A);
inline constexpr Color kRoofRed = Color::Hex(0xD85F45);
inline constexpr Color kRoofBlue = Color::Hex(0x4A82B8);
inline constexpr Color kRoofGreen = Color::Hex(0x3F9683);
inline constexpr Color kSlate = Color::Hex(0x566178);
inline constexpr Color kCanvas = Color::Hex(0xEDDDB8);
inline constexpr Color kRope = Color::Hex(0xD2B47C);
inline constexpr Color kGlass = Color::Hex(0x9BDCF0);

// Metals and gems.
inline constexpr Color kSteel = Color::Hex(0xC3CEDA);
inline constexpr Color kIron = Color::Hex(0x8592A6);
inline constexpr Color kIronDark = Color::Hex(0x454D60);
inline constexpr Color kRust = Color::Hex(0xC4724A);
inline constexpr Color kBronze = Color::Hex(0xE39457);
inline constexpr Color kGold = Color::Hex(0xFFC533);
inline constexpr Color kGoldDark = Color::Hex(0xDB9122);
inline constexpr Color kCrystalBlue = Color::Hex(0x3FA9FF);
inline constexpr Color kCrystalGreen = Color::Hex(0x3BDB84);
inline constexpr Color kCrystalRed = Color::Hex(0xFA4560);
inline constexpr Color kCrystalViolet = Color::Hex(0xB67CFF);

// People.
inline constexpr Color kSkin = Color::Hex(0xF7C9A0);
inline constexpr Color kSkinTan = Color::Hex(0xD59A6C);
inline constexpr Color kHair = Color::Hex(0x553A2C);
inline constexpr Color kLeather = Color::Hex(0x94603A);

// Fire, light and air.
inline constexpr Color kFire = Color::Hex(0xFF7A26);
inline constexpr Color kLamp = Color::Hex(0xFFDF8A);
inline constexpr Color kSmoke = Color::Hex(0x8D8F9A);
inline constexpr Color kSky = Color::Hex(0xBFE6F7);
// The grade of the finished picture: what the darks are raised toward, and what the whole is multiplied by.
inline constexpr Color kGradeShade = Color::Hex(0x04102A);
inline constexpr Color kGradeLight = Color::Hex(0xFFF8EC);

// The sea.
inline constexpr Color kShallows = Color::Hex(0x55DCD0);
inline constexpr Color kDeepSea = Color::Hex(0x1F86CC);
inline constexpr Color kFoam = Color::Hex(0xF6FDFF);

// The interface: panels and the text on them.
inline constexpr Color kPaper = Color::Hex(0xFFF8E8);
inline constexpr Color kPaperShade = Color::Hex(0xF3E2BF);
inline constexpr Color kPaperEdge = Color::Hex(0xD9B883);
inline constexpr Color kText = Color::Hex(0x5C4030);
inline constexpr Color kTextFaint = Color::Hex(0x94775A);
inline constexpr Color kTextGood = Color::Hex(0x35963A);
inline constexpr Color kTextBad = Color::Hex(0xDB4433);
// What lies directly over the world.
inline constexpr Color kHudInk = Color::Hex(0x1B3556);
inline constexpr Color kHudGlass = kHudInk.WithAlpha(0.55f);
// Buttons and bars.
inline constexpr Color kUiGreen = Color::Hex(0x6FD243);
inline constexpr Color kUiBlue = Color::Hex(0x45B4F7);
inline constexpr Color kUiRed = Color::Hex(0xFA6B57);
inline constexpr Color kUiAmber = Color::Hex(0xFFB62E);
inline constexpr Color kUiTeal = Color::Hex(0x2CC2C4);

}  // namespace velmarin::palette
