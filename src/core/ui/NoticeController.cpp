/*
 * Shows short toasts from a reused list and one yes/cancel dialog. Set_Notice raises the toasts in
 * use, takes a free one or makes one, and starts it; a toast later gives its count back through
 * Add_EnableNotice. Views may be set from outside, and BuildDefaultViews fills in what a scene
 * leaves unset. Open_NoticePanel stores the two handlers and takes the back key; both buttons
 * close the dialog through OnClick_Cancel, which passes the back key on.
 */
#include "core/ui/NoticeController.h"

#include "core/services/AssetBundleManager.h"
#include "core/data/LanguageManager.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"

namespace {

// Text codes of the built-in dialog's buttons.
constexpr int kYesText = 9001;
constexpr int kCancelText = 9002;
// The package's toast and dialog templates.
const char* const kToastTemplate = "UI_NoticeObject";
const char* const kDialogTemplate = "UI_NoticePanel";

engine::Text* AddLabel(engine::Object* parent, const std::string& name, const std::string& text, int size) {
  engine::Object* o = engine::UI::CreateObject(name, parent);
  engine::RectTransform::Of(o)->Stretch();
  auto* label = o->AddComponent<engine::Text>();
  label->text = text;
  label->fontSize = size;
  label->alignment = engine::TextAnchor::MiddleCenter;
  return label;
}

engine::Button* AddButton(engine::Object* parent, const std::string& name, const std::string& text, engine::Vec2 at) {
  engine::Object* o = engine::UI::CreateObject(name, parent);
  engine::RectTransform::Of(o)->Place({0.5f, 0}, {0.5f, 0}, at, {180, 64});
  o->AddComponent<engine::Image>()->color = {0.25f, 0.45f, 0.8f, 1};
  AddLabel(o, "Text", text, 26);
  return o->AddComponent<engine::Button>();
}

}  // namespace

engine::Object* NoticeController::BuildDefaultToast(engine::Object* parent) {
  engine::Object* toast = engine::UI::CreateObject("NoticeObject", parent);
  engine::RectTransform::Of(toast)->SetSize({560, 30});
  toast->AddComponent<engine::Image>()->color = {0, 0, 0, 0.7f};
  // The toast lets touches through, so buttons under it stay usable while it shows.
  toast->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
  toast->AddComponent<CanvasGroupController>();
  auto* notice = toast->AddComponent<NoticeObject>();
  notice->m_sNoticeText = AddLabel(toast, "Text", "", 20);
  return toast;
}

// Fills in just the views that are still unset, so a scene may bring its own spawn point, template
// or dialog, and a repeated call builds no second dialog.
void NoticeController::BuildDefaultViews(engine::Object* canvas) {
  if (!m_spawnPos) {
    m_spawnPos = engine::UI::CreateObject("NoticeSpawnPos", canvas);
    engine::RectTransform::Of(m_spawnPos)->Place({0.5f, 0.3f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  }
  if (!m_NoticeObjPrefab) m_NoticeObjPrefab = AssetBundleManager::Instance().LoadGameObject(kToastTemplate);
  if (m_noticePanel) return;
  engine::Object* panel = nullptr;
  if (auto tpl = AssetBundleManager::Instance().LoadGameObject(kDialogTemplate)) panel = tpl->Instantiate(canvas);
  // A package dialog that lacks one of the needed parts is destroyed and replaced by the built-in
  // one, whose child names match what Bind_NoticePanel looks up.
  if (!panel || !Bind_NoticePanel(panel)) {
    if (panel) engine::Object::Destroy(panel);
    panel = BuildDefaultPanel(canvas);
    Bind_NoticePanel(panel);
  }
  panel->SetActive(false);
}

// Checks every part before it stores or wires anything, so a false result leaves the controller as
// it was and the caller can try another panel. Bind a panel once: a second call would add the
// click listeners again.
bool NoticeController::Bind_NoticePanel(engine::Object* panel) {
  auto* message = panel->FindChild("Box/Message");
  auto* yes = panel->FindChild("Box/Yes");
  auto* cancel = panel->FindChild("Box/Cancel");
  if (!message || !yes || !cancel || !message->GetComponent<engine::Text>() || !yes->GetComponent<engine::Button>() ||
      !cancel->GetComponent<engine::Button>())
    return false;
  m_noticePanel = panel;
  m_noticePanelNoticeText = message->GetComponent<engine::Text>();
  yes->GetComponent<engine::Button>()->onClick.AddListener([this] { OnClick_Yes(); });
  cancel->GetComponent<engine::Button>()->onClick.AddListener([this] { OnClick_Cancel(); });
  if (auto* label = yes->GetComponentInChildren<engine::Text>(true)) label->text = LanguageManager::Get_Text(kYesText);
  if (auto* label = cancel->GetComponentInChildren<engine::Text>(true))
    label->text = LanguageManager::Get_Text(kCancelText);
  return true;
}

// The names and nesting of Box, Message, Yes and Cancel must stay as Bind_NoticePanel expects
// them. The button labels are left empty because that method writes their texts.
engine::Object* NoticeController::BuildDefaultPanel(engine::Object* canvas) {
  engine::Object* panel = engine::UI::CreateObject("NoticePanel", canvas);
  engine::RectTransform::Of(panel)->Stretch();
  panel->AddComponent<engine::Image>()->color = {0, 0, 0, 0.5f};  // blocks touches below
  engine::Object* box = engine::UI::CreateObject("Box", panel);
  engine::RectTransform::Of(box)->SetSize({620, 320});
  box->AddComponent<engine::Image>()->color = {0.12f, 0.12f, 0.16f, 1};
  engine::Object* message = engine::UI::CreateObject("Message", box);
  engine::RectTransform::Of(message)->Stretch({30, 110}, {30, 30});
  auto* text = message->AddComponent<engine::Text>();
  text->fontSize = 26;
  text->alignment = engine::TextAnchor::MiddleCenter;
  AddButton(box, "Yes", "", {-110, 30});
  AddButton(box, "Cancel", "", {110, 30});
  return panel;
}

// The toast goes under the spawn point, or under this object when there is none. It enters the
// list still free and inactive; Init is what puts it in use.
NoticeObject* NoticeController::NewNotice() {
  engine::Object* parent = m_spawnPos ? m_spawnPos : gameObject();
  engine::Object* made = m_NoticeObjPrefab ? m_NoticeObjPrefab->Instantiate(parent) : BuildDefaultToast(parent);
  if (!made) made = BuildDefaultToast(parent);
  auto* notice = made->GetComponent<NoticeObject>();
  if (!notice) notice = made->AddComponent<NoticeObject>();
  notice->m_controller = this;
  // Hiding it here does not change the count: a new toast starts out free, so its OnDisable
  // returns early.
  made->SetActive(false);
  m_listNoticeObj.push_back(notice);
  return notice;
}

// Toasts that are fading out are skipped because they are already leaving, and releasing one again
// would make no further room. The result is null when every toast is free or fading.
NoticeObject* NoticeController::OldestInUse() const {
  NoticeObject* oldest = nullptr;
  for (NoticeObject* candidate : m_listNoticeObj) {
    if (candidate->Get_IsPool() || candidate->Get_IsFadingOut()) continue;
    if (!oldest || candidate->Get_ShownOrder() < oldest->Get_ShownOrder()) oldest = candidate;
  }
  return oldest;
}

// Toasts that are fading out rise too, since they are not free until hidden. With the default step
// of 33, the first of three toasts shown in a row ends 66 above where it began.
void NoticeController::Scroll_Notice() {
  for (NoticeObject* notice : m_listNoticeObj)
    if (!notice->Get_IsPool()) notice->Up(m_fScrollUpY);
}

void NoticeController::Set_Notice(const std::string& text) {
  // This comes before the new toast leaves the pool, or the new one would be pushed off the spawn
  // point along with the others.
  Scroll_Notice();
  NoticeObject* notice = nullptr;
  for (NoticeObject* candidate : m_listNoticeObj) {
    if (candidate->Get_IsPool()) {
      notice = candidate;
      break;
    }
  }
  if (m_nEnableNotice >= m_nPossibleEnableNotice) {
    // The limit is reached: the oldest toast in use (shown earliest, not free, not already fading out)
    // makes room, and the new text always shows. The first of the list will not do: once toasts are
    // reused it may be free, even the one taken below, or the newest. A free toast is taken before a
    // new one is made, so bursts do not grow the list for ever.
    NoticeObject* oldest = OldestInUse();
    if (!notice) notice = NewNotice();
    // A released toast stays counted until its fade ends and InActive runs, so the count can pass
    // the limit for a moment: 3 counted and one new give 4.
    if (oldest && oldest != notice) oldest->Release();
  } else if (!notice) {
    notice = NewNotice();
  }
  engine::Vec3 at = m_spawnPos ? m_spawnPos->position() : gameObject()->position();
  notice->Init(text, at, m_fEnableTime);
  // Pairs with the -1 in NoticeObject::InActive. Init has just cleared m_isPool, which lets that
  // -1 happen once for this showing.
  Add_EnableNotice(1);
}

// Opening while the dialog is already up replaces its message and both handlers; the earlier
// handlers are dropped without being run.
void NoticeController::Open_NoticePanel(const std::string& message, UtilManager::void_void yes,
                                        UtilManager::void_void cancel) {
  if (m_noticePanelNoticeText) m_noticePanelNoticeText->text = message;
  m_noticePanelYesMethod = std::move(yes);
  m_noticePanelCacelMethod = std::move(cancel);
  if (m_noticePanel) m_noticePanel->SetActive(true);
  UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(this, &NoticeController::OnClick_Cancel));
}

void NoticeController::OnClick_Cancel() {
  if (m_noticePanel) m_noticePanel->SetActive(false);
  // The panel under the dialog takes the back key again; its handler is not run.
  UtilManager::Instance().Set_CurrEscape(m_noticePanelCacelMethod);
}

void NoticeController::OnClick_Yes() {
  // The handler is copied first and run last because it may open the dialog again. That would
  // overwrite m_noticePanelYesMethod, and closing afterwards would hide the new dialog and take
  // the back key from it.
  UtilManager::void_void yes = m_noticePanelYesMethod;
  OnClick_Cancel();
  yes();
}
