#pragma once
// The persistent root: created once when the player starts the game, it
// survives every scene change and creates the game-wide managers as its
// children, in the fixed order later set-up relies on.
#include <string>
#include <string_view>

#include "framework/MonoSingleton.h"

namespace wg {

class GameEntry : public MonoSingleton<GameEntry> {
public:
    static constexpr std::string_view kTypeName = "GameEntry";

    // A child node named after T carrying one T; T's creation step has run
    // when this returns.
    template <class T>
    T& AddManager() {
        return gameObject().CreateChild(std::string(T::kTypeName)).template AddComponent<T>();
    }

protected:
    void OnAwake() override;
};

}  // namespace wg
