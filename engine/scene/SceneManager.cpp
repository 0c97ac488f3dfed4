/*
 * Runs scene changes one at a time. A request is posted to the loop, change() makes the scene if
 * needed and starts the effect, and finish() ends it, either directly or when the incoming fade
 * completes. From the start of a change until finish() clears it, showing_ holds the incoming
 * name, which holds back other changes and protects that scene from removal.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

namespace engine {

SceneManager::SceneManager(EventLoop& loop, Display& display, Transitions& transitions)
    : loop_(loop), display_(display), transitions_(transitions) {}

SceneManager::~SceneManager() = default;

void SceneManager::define(std::string name, SceneFactory factory) {
    // Defining a name again replaces its factory; a scene already made stays until it is removed.
    factories_[std::move(name)] = std::move(factory);
}

bool SceneManager::isDefined(std::string_view name) const {
    return factories_.find(name) != factories_.end();
}

SceneManager::Live* SceneManager::find(std::string_view name) {
    auto found = std::find_if(live_.begin(), live_.end(), [name](const Live& l) { return l.name == name; });
    // Points into live_, so it must not be kept across a scene being made or removed.
    return found == live_.end() ? nullptr : &*found;
}

const SceneManager::Live* SceneManager::find(std::string_view name) const {
    auto found = std::find_if(live_.begin(), live_.end(), [name](const Live& l) { return l.name == name; });
    return found == live_.end() ? nullptr : &*found;
}

bool SceneManager::exists(std::string_view name) const {
    return find(name) != nullptr;
}

Scene* SceneManager::scene(std::string_view name) const {
    const Live* live = find(name);
    return live == nullptr ? nullptr : live->scene.get();
}

std::vector<std::string> SceneManager::existingScenes() const {
    std::vector<std::string> names;
    for (const Live& l : live_) {
        names.push_back(l.name);
    }
    return names;
}

void SceneManager::addShownListener(ShownListener listener) {
    shownListeners_.push_back(std::move(listener));
}

void SceneManager::gotoScene(std::string name, SceneEffect effect) {
    loop_.post([this, name = std::move(name), effect = std::move(effect)] { change(name, effect); });
}

void SceneManager::removeScene(std::string_view name) {
    // Only the incoming scene is protected. The outgoing one can go during a fade, which is why
    // finish() looks it up again by name.
    if (showing_ && *showing_ == name) {
        return;
    }
    auto found = std::find_if(live_.begin(), live_.end(), [name](const Live& l) { return l.name == name; });
    if (found == live_.end()) {
        return;
    }
    std::shared_ptr<Scene> scene = std::move(found->scene);
    // Taken off the list before destroy() runs, so lookups from that handler no longer find it.
    live_.erase(found);
    scene->destroy();
    scene->view().removeSelf();
    // The scene may be running one of its own handlers: free it once that has returned.
    loop_.post([scene] {});
}

void SceneManager::change(const std::string& name, const SceneEffect& effect) {
    const auto factory = factories_.find(name);
    if (factory == factories_.end()) {
        return;
    }
    // There is one waiting place: if C and then D are asked for while B fades in, only D follows.
    // Unknown names were turned away above and cannot displace it.
    if (showing_) {
        // A change asked for during a fading one follows when that one is done.
        waiting_ = std::make_pair(name, effect);
        return;
    }
    // A current scene that has been removed passes this test and is made afresh; from then equals
    // name, so the hide steps are skipped.
    if (current_ == name && exists(name)) {
        return;
    }
    const std::string from = current_.value_or("");
    if (!exists(name)) {
        auto made = factory->second();
        if (!made) {
            return;
        }
        // The view must be set before create(), which draws into it.
        made->view_ = display_.newGroup(display_.sceneLayer());
        live_.push_back({name, std::move(made)});
        live_.back().scene->create();
    }
    // Set before the "will" handlers, so they already see the new current and previous names.
    previous_ = current_;
    current_ = name;
    showing_ = name;

    const bool fade = effect.time > 0 && (effect.name == "fade" || effect.name == "crossFade");
    Group incoming = scene(name) ? scene(name)->view() : Group{};
    incoming.toFront();
    incoming.setVisible(true);
    incoming.setAlpha(fade ? 0 : 1);

    if (Scene* old = from == name ? nullptr : scene(from)) {
        old->hide(ScenePhase::will);
    }
    if (Scene* next = scene(name)) {
        next->show(ScenePhase::will);
    }
    if (!fade) {
        finish(from, name);
        return;
    }
    const bool crossFade = effect.name == "crossFade";
    // With a time of 400, "fade" takes the old view out over 0 to 200 and brings the new one in
    // over 200 to 400; "crossFade" runs both over 0 to 400.
    const double half = crossFade ? effect.time : effect.time / 2;
    if (Scene* old = from == name ? nullptr : scene(from)) {
        TransitionOptions out;
        out.time = half;
        transitions_.to(old->view(), {{"alpha", 0}}, std::move(out));
    }
    TransitionOptions in;
    in.time = half;
    in.delay = crossFade ? 0 : half;
    in.onComplete = [this, from, name] { finish(from, name); };
    // A handler may have removed the view. Finishing directly still clears showing_, without which
    // every later change would wait.
    if (incoming.isRemoved()) {
        finish(from, name);
        return;
    }
    transitions_.to(incoming, {{"alpha", 1}}, std::move(in));
}

void SceneManager::finish(const std::string& from, const std::string& to) {
    if (Scene* old = from == to ? nullptr : scene(from)) {
        old->hide(ScenePhase::did);
        old->view().setVisible(false);
        // The fade left it at 0; restored while hidden, ready for the next visit.
        old->view().setAlpha(1);
    }
    if (Scene* next = scene(to)) {
        next->show(ScenePhase::did);
    }
    // Cleared only after "did", so a scene cannot remove itself from that handler.
    showing_.reset();
    if (waiting_) {
        auto [name, effect] = std::move(*waiting_);
        waiting_.reset();
        // Posted, so the listeners below hear of this change before the waiting one starts.
        loop_.post([this, name = std::move(name), effect = effect] { change(name, effect); });
    }
    // Copied, since a listener may add another while the loop runs.
    const auto listeners = shownListeners_;
    for (const auto& listener : listeners) {
        listener(to);
    }
}

} // namespace engine
