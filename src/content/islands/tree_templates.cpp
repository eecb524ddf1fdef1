/*
 * Turns a table of tree kinds into templates, one for each kind and variant, and adds the log that
 * a felled tree leaves. RegisterTrees asks each kind for its templates and registers them under
 * "Trees/". Each template calls BuildTree with its kind and variant when a tree is made. The rows
 * of the table live for the whole run, which lets the templates point back at them.
 */
#include "content/islands/tree_templates.h"

#include <fmt/format.h>

#include "content/effects/effect_kit.h"
#include "content/effects/effects.h"
#include "content/models/trees.h"
#include "content/palette.h"
#include "core/layers.h"
#include "core/pools/pool_object_control.h"
#include "core/tag_manager.h"
#include "engine/animation/shake_animation.h"
#include "engine/animation/spring_wobble.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "world/nature/foliage.h"

namespace velmarin {
namespace {

using namespace palette;

// Sets the height of the crown point on a tree and of the dust on a log, so the dust comes from
// where the crown was.
constexpr float kCrownHeight = 3.3f;
constexpr float kTrunkRadius = 0.5f;
constexpr float kTrunkHeight = 4.4f;
constexpr float kLogHeight = 2.6f;

constexpr std::string_view kGreenLeaves = "LeafEffectPoint";
constexpr std::string_view kPinkLeaves = "PinkLeafEffectPoint";

// The crown point and the look of the leaves are chosen apart: Autumn shares the green point with
// Round but brings its own colours, and Dead and Crystal scatter chips instead of leaves. Palm has
// its own tag and its own point.
constexpr TreeKind kKinds[] = {
    {"Round", models::RoundTree, TagManager::Tree, kGreenLeaves, effects::LeafMesh, kLeafDark, kLeafLight},
    {"Pink", models::PinkTree, TagManager::Tree, kPinkLeaves, effects::LeafMesh, kBlossom, kBlossomLight},
    {"Autumn", models::AutumnTree, TagManager::Tree, kGreenLeaves, effects::LeafMesh, kAutumn, kAutumnLight},
    {"Fir", models::FirTree, TagManager::Tree, kGreenLeaves, effects::LeafMesh, kFir, kFirLight},
    {"SnowyFir", models::SnowyFirTree, TagManager::Tree, kGreenLeaves, effects::LeafMesh, kIce, kSnow},
    {"Palm", models::PalmTree, TagManager::CoconutTree, "CoconutPoint", effects::LeafMesh, kLeaf, kLeafLight},
    {"Cypress", models::CypressTree, TagManager::Tree, kGreenLeaves, effects::LeafMesh, kFir, kFirLight},
    {"Dead", models::DeadTree, TagManager::Tree, kGreenLeaves, effects::ChipMesh, kAsh, kCream},
    {"Crystal", models::CrystalTree, TagManager::Tree, kPinkLeaves, effects::ChipMesh, kCrystalViolet, kCyan},
};

// The root carries the tag, the layer, the body and the collider, and the children carry what is
// seen. The body starts kinematic, so gravity and pushes leave the tree standing until something
// changes its motion.
void BuildTree(Object& tree, const TreeKind& kind, int variant) {
  tree.tag = kind.tag;
  tree.SetLayer(layers::kItem);
  // With these drags a felled tree comes to lie flat beside its place, just as it turns into a log.
  Body& body = tree.Add<Body>(Body::Motion::Kinematic);
  body.drag = 3;
  body.angularDrag = 1.9f;
  // Raised by half its height, 2.2, so that the capsule's foot is at the tree's base.
  tree.Add<CapsuleCollider>(kTrunkRadius, kTrunkHeight, kUp * (kTrunkHeight / 2));
  // Must be added before "Model", because the tree's first child is read as its crown point.
  tree.AddChild(std::string(kind.crownPoint), kUp * kCrownHeight)
      .Add<Foliage>(kind.leaf(), kind.leafColor, kind.otherLeafColor);

  // The wobble and the shake sit with the mesh on a child, apart from the body and the collider on
  // the root.
  Object& model = tree.AddChild("Model");
  model.Add<MeshRenderer>(kind.model(variant), Material{.givesWay = true});
  model.Add<SpringWobble>();
  model.Add<ShakeAnimation>();
}

// Unlike the tree, the log does not ask for a kinematic body. It keeps the trunk's radius but is
// shorter, 2.6 against 4.4, with its collider's middle at 1.3.
void BuildFelledLog(Object& log) {
  log.SetLayer(layers::kItem);
  log.Add<MeshRenderer>(models::FelledLog());
  log.Add<Body>().angularDrag = 2;
  log.Add<CapsuleCollider>(kTrunkRadius, kLogHeight, kUp * (kLogHeight / 2));
  log.Add<PoolObjectControl>();
  // The fallen crown goes in a cloud of dust, instead of just vanishing.
  effects::DustPuff(log.AddChild("Dust", kUp * kCrownHeight).SetLocalScale(1.7f));
}

}  // namespace

std::vector<Template> TreeKind::Templates() const {
  std::vector<Template> templates;
  for (int variant = 0; variant < models::kTreeVariants; ++variant) {
    // Gives names such as "RoundTree0". The function keeps `this`, so the TreeKind must outlive
    // its templates, as the rows of kKinds do. The variant is copied, since the loop goes on to
    // change it.
    templates.emplace_back(fmt::format("{}Tree{}", name, variant),
                           [this, variant](Object& tree) { BuildTree(tree, *this, variant); });
  }
  return templates;
}

// Names must match exactly, and the reference points into kKinds, so it stays valid for the whole
// run.
const TreeKind& TreeKindNamed(std::string_view name) {
  for (const TreeKind& kind : kKinds) {
    if (kind.name == name) return kind;
  }
  Log::Fatal(fmt::format("There is no kind of tree named {}", name));
}

void RegisterTrees() {
  for (const TreeKind& kind : kKinds) {
    // The list from Templates() is gone after this loop, so each registered function keeps its own
    // copy of the template.
    for (const Template& tree : kind.Templates())
      Assets::Register<Template>("Trees/" + tree.Name(), [tree] { return tree; });
  }
  Assets::RegisterTemplate("Wood", BuildFelledLog);
}

}  // namespace velmarin
