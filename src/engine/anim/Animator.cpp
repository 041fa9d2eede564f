/*
 * Drives a SpriteAnimator and copies its current frame name to the sprite renderer. Awake looks up
 * the renderer and starts the load; the load's callback decodes the text and hands it to SetClips,
 * which creates the player. Until then Play only records the state, and Update does nothing.
 */
#include "engine/anim/Animator.h"

#include "engine/assets/AssetLoader.h"
#include "engine/json/Json.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"

namespace eng {
namespace {

struct ClipAsset {
    // Returns null for text that does not parse; SetClips ignores null, so a player already
    // running carries on.
    static std::shared_ptr<const SpriteAnimation> Decode(std::string_view text, std::string_view address) {
        auto j = json::Parse(text);
        if (!j) {
            Log::Error("动画文件不是有效的 JSON {}", address);
            return nullptr;
        }
        auto clips = std::make_shared<SpriteAnimation>();
        json::ReadContext ctx{std::string(address)};
        json::FromJson(*j, *clips, ctx);
        return clips;
    }
};

// The getters return references, so the fallback has to outlive the call.
const std::string kEmpty;

}  // namespace

void Animator::Awake() {
    renderer_ = gameObject().GetComponent<render::SpriteRenderer>();
    if (!clips.empty()) LoadClips(clips);
}

void Animator::LoadClips(const std::string& address) {
    clips = address;
    // The callback holds a handle, not `this`, because the component may be gone when the text
    // arrives.
    Handle<Animator> self(this);
    Runtime::Get().assets().LoadText(address, [self](const std::string& loaded, std::optional<std::string> text) {
        Animator* a = self.Get();
        // A later LoadClips wins over a load still on its way.
        if (a == nullptr || !text || a->clips != loaded) return;
        a->SetClips(ClipAsset::Decode(*text, loaded));
    });
}

// Replaces the whole player, so the state of an earlier one is not carried over. Only the last
// state asked for before the first player existed is replayed.
void Animator::SetClips(std::shared_ptr<const SpriteAnimation> clipSet) {
    if (!clipSet) return;
    player_ = std::make_unique<SpriteAnimator>(std::move(clipSet));
    if (!pendingState_.empty()) {
        player_->Play(pendingState_, true);
        pendingState_.clear();
    }
    ShowFrame();
}

void Animator::Play(std::string_view state, bool fromStart) {
    if (player_ == nullptr) {
        pendingState_ = std::string(state);
        return;
    }
    player_->Play(state, fromStart);
    ShowFrame();
}

const std::string& Animator::CurrentSprite() const { return player_ ? player_->CurrentSprite() : kEmpty; }
const std::string& Animator::CurrentStateName() const { return player_ ? player_->CurrentStateName() : kEmpty; }
float Animator::NormalizedTime() const { return player_ ? player_->NormalizedTime() : 0.0f; }

void Animator::Update() {
    if (!player_) return;
    player_->Update(Runtime::Get().time().deltaTime());
    ShowFrame();
}

void Animator::ShowFrame() {
    render::SpriteRenderer* renderer = renderer_.Get();
    if (renderer == nullptr || player_ == nullptr) return;
    // Comparing first avoids a string copy on updates where the frame has not changed.
    const std::string& frame = player_->CurrentSprite();
    // An empty frame keeps the authored picture.
    if (!frame.empty() && renderer->sprite != frame) renderer->sprite = frame;
}

}  // namespace eng
