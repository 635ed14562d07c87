// The label of a fixed text: it shows the text of its id in the player's language, followed by `followText`, and
// refreshes itself whenever it is enabled.
#pragma once

#include "engine/ui/Text.h"

namespace qm {

class mTextAdd : public Component {
public:
    static void Describe(Fields<mTextAdd>& fields) {
        fields.Add("m_key", &mTextAdd::m_key);
        fields.Add("followText", &mTextAdd::followText);
    }

    void SetValue();
    void SetValue(std::string key, std::string addText);

    std::string m_key;
    std::string followText;

protected:
    void OnEnable() override { SetValue(); }

private:
    /// The label's own face, taken at its first refresh.
    std::optional<FontFamily> initFont;
};

}  // namespace qm
