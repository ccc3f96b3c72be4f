// TWastesBox: the waste bin. It raises its lid while an item it would take hovers over it and closes it on
// leave and on drop; the thrown item destroys itself. It moves with the left button and is never dragged.
#pragma once

#include "BenchItem.h"
#include "ItemPictures.h"

#include <map>

// How a lab's bin judges a source, by the source's kind; kinds not listed are refused. Each lab hands
// in its own table.
enum class TBinRule { Always, WhenFree, WhenNotInVessel };
using TBinRules = std::map<TItemKind, TBinRule>;

class TWastesBox : public TBenchItem {
public:
    TWastesBox(TBench* owner, const QString& pictureName, TBinRules rules);

    TItemKind Kind() const override { return TItemKind::WastesBox; }
    // It holds nothing and names no one: what is thrown in is gone.
    bool Inspect(TItemReport&) const override { return true; }
    bool Accepts(const TGraphicControl* source) const;
    bool LidOpen() const { return FLidOpen; }

protected:
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    bool DragOver(TGraphicControl* source, int x, int y, TDragState state) override;
    void DragDrop(TGraphicControl* source, int x, int y) override;
    void EndDrag(TGraphicControl*, int, int) override {}

private:
    void ShowLid(bool open);

    TItemPictures FPictures;
    TBinRules FRules;
    bool FLidOpen = false;
};
