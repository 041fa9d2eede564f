#pragma once
// "ExchangeCode_Panel": the gift-code entry. Codes are letters and digits,
// typed on the panel's own key pad (no system keyboard is needed, so it
// works the same on every device); the exchange button redeems the code
// once per tap and the panel closes when the code paid out.
//
// Template layout: Window/Input/Text (the code typed so far),
// Window/Input/Hint (shown while empty), Window/Keys/<char> one key per
// letter or digit, Window/DeleteBtn, Window/ExchangeBtn, Window/CloseBtn.
#include <cstddef>
#include <string>

#include "ui/UIBase.h"

namespace wg {

class UIExchangeCode : public UIBase {
public:
    static constexpr std::size_t kMaxCodeLength = 16;

    void OnOpen(const std::any& uiData) override;
    const std::string& code() const { return code_; }

protected:
    void Awake() override;

private:
    void Type(char key);
    void OnDeleteBtn();
    void OnExchangeBtn();
    void OnCloseBtn() { CloseUI(); }
    void RefreshInput();

    std::string code_;
};

}  // namespace wg
