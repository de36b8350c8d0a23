// The mode menu and the mouse gestures on the tree picture. In the four place
// modes and in "replace" a box is dragged and dropped onto another; in "mark"
// and "delete" one press acts. Every mouse button works the gestures alike.
#include "window/Unit1.h"

using namespace tree_unit;

const char* const modeCaptions[7] = {"place-A", "place-B", "placeChild-A", "placeChild-B",
                                     "replace", "mark",    "delete"};

namespace {

bool isPlaceMode(TEditMode m) { return m <= emPlaceChildB; }

}  // namespace

void TForm1::menuBtnBtnChange(TObject*, uint8_t BtnNr, TBtnStatus status, TMouseButton) {
    editMode = emNone;
    if (status == stDown) editMode = static_cast<TEditMode>(BtnNr);
}

// The caption centred in its button, bold unless the button is flat, on the
// face colour the control left in the brush.
void TForm1::menuBtnBtnPaint(TObject*, uint8_t BtnNr, TBtnStatus status) {
    const TRect r = menuBtn->BtnRect(BtnNr);
    const std::string t = modeCaptions[BtnNr];
    TCanvas* canvas = menuBtn->Canvas();
    canvas->Font.Style = status == stFlat ? 0 : fsBold;
    const int w = canvas->TextWidth(t);
    const int h = canvas->TextHeight(t);
    const uint16_t x = static_cast<uint16_t>(r.left + (menuBtn->BtnWidth() - w) / 2);
    const uint16_t y = static_cast<uint16_t>(r.top + (menuBtn->BtnHeight() - h) / 2);
    canvas->TextOut(x, y, t);
}

bool TForm1::checkNotRoot(uint32_t n) {
    if (n == 1) {
        msglabel->SetCaption(msgNotForRoot);
        return false;
    }
    msglabel->SetCaption("");
    return true;
}

bool TForm1::checkFree(uint32_t n) {
    if (elements[n].used != 0) {
        msglabel->SetCaption(msgNotFree);
        return false;
    }
    msglabel->SetCaption("");
    return true;
}

// No element that a delete or a replace sets aside keeps a place, nor does
// anything below it: the picture no longer shows them, so the hit test must not
// find them either.
void TForm1::clearPlaces(uint32_t root) {
    for (uint32_t n = 1; n <= maxElement; ++n) {
        if (inSubtree(n, root)) {
            elements[n].x = 0;
            elements[n].y = 0;
        }
    }
}

void TForm1::forgetHover() {
    hoverElement = 0;
    treebox->SetCursor(crArrow);
}

void TForm1::treeboxMouseDown(TObject*, TMouseButton, TShiftState, int X, int Y) {
    msglabel->SetCaption("");
    const uint32_t s = hoverElement;
    switch (editMode) {
        case emPlaceA:
        case emPlaceB:
        case emPlaceChildA:
        case emPlaceChildB:
        case emReplace:
            if (s == 0) return;
            if (!checkNotRoot(s)) return;
            if (dragState != 0) return;
            if (editMode == emReplace && !checkFree(s)) return;
            // Arm the drag; nothing is drawn until the mouse moves.
            dragSource = s;
            dragRect = elementRect(s);
            dragOffsetX = static_cast<uint16_t>(X - dragRect.left);
            dragOffsetY = static_cast<uint16_t>(Y - dragRect.top);
            dragState = 1;
            return;
        case emMark:
            if (s != 0 && elements[s].marked != 0) {
                unmarkElement();
                return;
            }
            if (s != 0) markElement(s);
            else unmarkElement();
            scanMove = smChild;
            return;
        case emDelete:
            if (s == 0 || elements[s].used != 1 || !checkNotRoot(s)) return;
            deleteElement(s);
            clearPlaces(s);
            // The element has left the picture: a second press before the
            // mouse moves must not delete it again, and no hand is shown
            // over the place it left.
            forgetHover();
            drawTree();
            drawJournal();
            return;
        default:
            return;
    }
}

void TForm1::treeboxMouseMove(TObject*, TShiftState, int X, int Y) {
    switch (dragState) {
        case 0: {
            const uint8_t e = elementAt(X, Y);
            if (e != hoverElement) {
                treebox->SetCursor(e != 0 ? crHandPoint : crArrow);
                hoverElement = e;
            }
            return;
        }
        case 1:
            drawDragBox(X, Y);
            dragState = 2;
            return;
        default:
            restoreDragRect();
            drawDragBox(X, Y);
            return;
    }
}

void TForm1::treeboxMouseUp(TObject*, TMouseButton, TShiftState, int X, int Y) {
    if (dragState == 2) {
        msglabel->SetCaption("");
        // The drop is tested at the drag box's top-left corner.
        dropTarget = elementAt(X - dragOffsetX, Y - dragOffsetY);
        const uint32_t t = dropTarget, s = dragSource;
        if (t != 0 && elements[t].used == 1 && t != s) {
            if (isPlaceMode(editMode) && inSubtree(t, s)) {
                // Hanging an element below or beside one of its own
                // descendants would cut its subtree out of the tree in a cycle.
                msglabel->SetCaption(msgOwnSubtree);
            } else {
                switch (editMode) {
                    case emPlaceA:
                        elements[s].used = 1;
                        placeA(t, s);
                        break;
                    case emPlaceB:
                        if (checkNotRoot(t)) {
                            elements[s].used = 1;
                            placeB(t, s);
                        }
                        break;
                    case emPlaceChildA:
                        elements[s].used = 1;
                        placeChildA(t, s);
                        break;
                    case emPlaceChildB:
                        elements[s].used = 1;
                        placeChildB(t, s);
                        break;
                    case emReplace:
                        if (checkNotRoot(t)) {
                            elements[s].used = 1;
                            replaceElement(t, s);
                            clearPlaces(t);
                        }
                        break;
                    default:
                        break;
                }
            }
            drawJournal();
        }
    }
    // The common release steps, whatever the drag state was.
    dragState = 0;
    forgetHover();
    drawTree();
    showStatus();
}
