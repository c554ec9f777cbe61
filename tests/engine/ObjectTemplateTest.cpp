/*
 * Turns JSON templates into live object trees and checks what was built against the text. The
 * fixture registers TemplateUnit by name before each test, so that a "type" entry in the JSON can
 * find it. From there a test parses the text, instantiates the result directly, through the
 * Templates registry or by loading a scene, and reads back fields, paths and log messages.
 * TemplateUnit holds the evidence: its properties show what was assigned, and its Awake records
 * what was already in place by then.
 */
#include <string>

#include "engine/BehaviourRegistry.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/Property.h"
#include "engine/SceneManager.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// A unit-like behaviour with template values and references into its tree.
class TemplateUnit : public Behaviour {
 public:
  int m_nCode = 0;
  Object* m_canvasObj = nullptr;
  Image* m_hpProgress = nullptr;
  // Starts at -1 so that the outcomes differ: -1 means Awake did not run, 0 that it ran before
  // m_nCode was assigned, 1002 that the property came first.
  int codeSeenInAwake = -1;
  // Gives false for an unknown name and otherwise passes on the result of the read. A test below
  // expects a log message naming the property both for an unknown name and for a value that does
  // not fit.
  bool SetProperty(const std::string& name, const nlohmann::json& v) override {
    if (name == "m_nCode") return prop::Read(v, m_nCode);
    if (name == "m_canvasObj") return prop::ReadRef(v, m_canvasObj);
    if (name == "m_hpProgress") return prop::ReadRef(v, m_hpProgress);
    return false;
  }

 protected:
  void Awake() override { codeSeenInAwake = m_nCode; }
};

// Both references are written before the children they name, so they can be resolved only once the
// tree exists. Their paths start below the root ("Canvas", not "Ant_1002/Canvas") and lead into an
// inactive object, which the lookup must still reach.
const char* kUnit = R"({
  "name": "Ant_1002", "tag": "Ant", "layer": 8, "scale": [-1, 1],
  "behaviours": [{"type": "TemplateUnit", "properties": {
      "m_nCode": 1002, "m_canvasObj": {"$ref": "Canvas"}, "m_hpProgress": {"$ref": "Canvas/HpProgress"}}}],
  "children": [
    {"name": "Canvas", "active": false, "children": [
      {"name": "HpProgress", "behaviours": [{"type": "Image", "properties": {"fillAmount": 0.5, "color": "#FF000080"}}]}]},
    {"name": "FirePos", "position": [0.5, 1.25]}
  ]
})";

class ObjectTemplateTest : public hgtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    BehaviourRegistry::Register<TemplateUnit>("TemplateUnit");
  }
};

TEST_F(ObjectTemplateTest, InstantiatesTreeWithPropertiesAndInTreeReferences) {
  std::string error;
  auto tpl = ObjectTemplate::Parse(kUnit, &error);
  ASSERT_TRUE(tpl) << error;
  Templates::Register("Ant_1002", tpl);

  Object* folder = Object::Create("Units");
  Object* a = Templates::Find("Ant_1002")->Instantiate(folder, {3, -1, 0});
  Object* b = tpl->Instantiate(folder);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->path(), "Units/Ant_1002");
  EXPECT_EQ(a->position(), Vec3(3, -1, 0));
  EXPECT_EQ(a->tag, "Ant");
  EXPECT_EQ(a->layer, 8);
  EXPECT_EQ(a->localScale.x, -1);
  EXPECT_EQ(a->FindChild("FirePos")->localPosition, Vec3(0.5f, 1.25f, 0));

  auto* unit = a->GetComponent<TemplateUnit>();
  EXPECT_EQ(unit->codeSeenInAwake, 1002);  // properties are in place before Awake
  EXPECT_EQ(unit->m_canvasObj, a->FindChild("Canvas"));
  EXPECT_FALSE(unit->m_canvasObj->activeSelf());
  // The path names an object, but the field is an Image pointer, so the reference has to end at
  // the component on that object.
  ASSERT_EQ(unit->m_hpProgress, a->FindChild("Canvas/HpProgress")->GetComponent<Image>());
  EXPECT_EQ(unit->m_hpProgress->fillAmount(), 0.5f);
  // The last two digits of "#FF000080" are the alpha: hexadecimal 80 is 128, and 128 / 255 is
  // about 0.502.
  EXPECT_FLOAT_EQ(unit->m_hpProgress->color.a, 128.0f / 255);
  // Each copy refers to its own tree.
  EXPECT_EQ(b->GetComponent<TemplateUnit>()->m_canvasObj, b->FindChild("Canvas"));
}

TEST_F(ObjectTemplateTest, UnknownTypesAndPropertiesAreLoggedAndSkipped) {
  auto tpl = ObjectTemplate::Parse(R"({"name": "Odd", "behaviours": [
      {"type": "NoSuchBehaviour"},
      {"type": "TemplateUnit", "properties": {"m_nCode": "text", "m_fWhat": 1, "m_canvasObj": {"$ref": "Nowhere"}}}]})");
  ASSERT_TRUE(tpl);
  // Cleared after Parse, so the messages checked below must come from Instantiate: unknown names
  // pass parsing and are reported when the tree is built.
  Log::ClearCaptured();
  Object* o = tpl->Instantiate();
  ASSERT_TRUE(o);
  EXPECT_EQ(o->behaviours().size(), 1u);
  EXPECT_TRUE(Log::CapturedContains("no behaviour type 'NoSuchBehaviour'"));
  EXPECT_TRUE(Log::CapturedContains("property 'm_fWhat'"));
  EXPECT_TRUE(Log::CapturedContains("property 'm_nCode'"));
  EXPECT_TRUE(Log::CapturedContains("property 'm_canvasObj'"));
  EXPECT_EQ(o->GetComponent<TemplateUnit>()->m_canvasObj, nullptr);

  // In turn: cut-off JSON, children that are not an array, a behaviour without a type, a position
  // that is text, an empty object list and a child whose name is a number. Faults of form like
  // these reject the whole template, unlike the unknown names above.
  for (const char* bad : {"{", R"({"children": {}})", R"({"behaviours": [{"properties": {}}]})", R"({"position": "here"})",
                          R"({"objects": []})", R"({"children": [{"name": 5}]})"}) {
    std::string error;
    EXPECT_EQ(ObjectTemplate::Parse(bad, &error), nullptr) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

TEST_F(ObjectTemplateTest, SceneTemplateBuildsSeveralRootsThatReferToEachOther) {
  // With several roots, a reference path starts with the name of a root.
  auto tpl = ObjectTemplate::Parse(R"({"objects": [
      {"name": "Markers", "children": [{"name": "EnemySpawn_Left", "position": [-9, 0]}]},
      {"name": "Hub", "behaviours": [{"type": "TemplateUnit", "properties": {"m_canvasObj": {"$ref": "Markers/EnemySpawn_Left"}}}]},
      {"name": "Hidden", "active": false}]})");
  ASSERT_TRUE(tpl);
  ObjectTemplate::RegisterScene("TemplateScene", tpl);
  SceneManager::LoadSceneImmediate("TemplateScene");
  Object* hub = Object::Find("Hub");
  ASSERT_TRUE(hub);
  EXPECT_EQ(hub->GetComponent<TemplateUnit>()->m_canvasObj, Object::Find("Markers/EnemySpawn_Left"));
  EXPECT_EQ(Object::Find("Hidden"), nullptr);  // inactive roots stay inactive
}

}  // namespace
