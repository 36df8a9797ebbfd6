// A list of keys, each with a value that is edited in place.
#pragma once

#include "platform/Controls.h"

namespace kelo {

class TValueListEditor : public TControl {
public:
    struct Row {
        std::string Key, Value;
    };

    TValueListEditor(TComponent& owner, std::string name, const std::string& keyTitle, const std::string& valueTitle);
    std::string ClassName() const override { return "TValueListEditor"; }

    // Refers to the live rows, so it shows each edit as it is typed, and what it holds is replaced
    // by SetRows.
    const std::vector<Row>& Rows() const { return FRows; }
    void SetRows(std::vector<Row> rows);

protected:
    TSize NaturalSize(int) const override { return {Scaled(160), Scaled(80)}; }
    bool FillsRow() const override { return true; }
    void ArrangeChildren(TSize size) override;
    void ScaleChanged() override;
    std::intptr_t HandleMessage(const TMessage& message) override;
    std::intptr_t HandleNotice(const TMessage& message) override;

private:
    class TCellEdit;

    int CurrentRow() const;
    void GoToRow(int row);
    void ShowCell(int row, int column, const std::string& text);
    void PlaceEditor();

    // Indexed by the list's item number, so rows and items must be replaced together, as SetRows
    // does.
    std::vector<Row> FRows;
    // Created through Add in the constructor. A reference is enough for the header, which only
    // declares the class.
    TCellEdit& FEditor;
};

}  // namespace kelo
