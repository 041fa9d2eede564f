#pragma once
// The listener list of a widget event (a click, a changed value). Listeners run
// in the order they were added; Invoke calls the listeners present when it
// started, so a listener may add or remove listeners (or destroy the widget).
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace eng::ui {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // The id removes the listener again.
    int AddListener(Listener listener) {
        const int id = nextId_++;
        auto next = std::make_shared<Entries>(*entries_);
        next->push_back({id, std::move(listener)});
        entries_ = std::move(next);
        return id;
    }
    void RemoveListener(int id) {
        auto next = std::make_shared<Entries>(*entries_);
        std::erase_if(*next, [id](const Entry& e) { return e.id == id; });
        entries_ = std::move(next);
    }
    void RemoveAllListeners() { entries_ = std::make_shared<Entries>(); }
    std::size_t listenerCount() const { return entries_->size(); }

    void Invoke(Args... args) const {
        // Held by value: the widget owning this event may die inside a listener.
        const Snapshot current = entries_;
        for (const Entry& e : *current) e.listener(args...);
    }

private:
    struct Entry {
        int id;
        Listener listener;
    };
    using Entries = std::vector<Entry>;
    using Snapshot = std::shared_ptr<const Entries>;

    Snapshot entries_ = std::make_shared<Entries>();
    int nextId_ = 1;
};

}  // namespace eng::ui
