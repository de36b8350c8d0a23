// Unit1: the main window. It holds the tree picture, the journal view, the mode
// menu, the command buttons and the status panel; it binds every control's
// events to its handlers and owns the window-level state of the gestures.
//
// The handlers are spread over one file per concern:
//   main_window.cpp   creation, reset, status panel, marking, init, scan, logo
//   tree_picture.cpp  layout and drawing of the tree, the drag box, the hit test
//   journal_view.cpp  the journal list and the link, undo and purge buttons
//   gestures.cpp      the mode menu and the mouse gestures on the tree picture
//   overview.cpp      the element overview behind the "elements" button
//   layout.cpp        the table of every control's place, size, caption and font
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "controls/rixArrayBtn.h"
#include "platform/forms.h"
#include "tree/tree_unit.h"

// The edit mode: the number of the menu button that is down.
enum TEditMode : uint8_t {
    emPlaceA = 0,
    emPlaceB,
    emPlaceChildA,
    emPlaceChildB,
    emReplace,
    emMark,
    emDelete,
    emNone = 7
};

// Colours of the views, 0x00BBGGRR.
constexpr TColor backgroundColor = 0x00F0FFFF;  // every view, and an unmarked box
constexpr TColor markedColor = 0x0000F0F0;      // the marked element's box
constexpr TColor overviewFreeColor = 0x0000C000;

// The grid of the tree picture.
constexpr int boxWidth = 40;
constexpr int boxHeight = 20;
constexpr int columnPitch = 65;
constexpr int rowPitch = 30;
constexpr int gridMargin = 5;
constexpr uint16_t freeColumn = 8;
constexpr uint16_t freeRows = 23;

// Messages of the message line.
inline constexpr const char* msgNotForRoot = "not possible for element 1";
inline constexpr const char* msgNotFree = "not free element";
inline constexpr const char* msgNoMark = "no element marked";
inline constexpr const char* msgOwnSubtree = "not possible in own subtree";

extern const char* const modeCaptions[7];

class TForm1 : public TForm {
public:
    TForm1();
    ~TForm1() override;

    // Controls, made from the layout table.
    TImage* Image1 = nullptr;
    TLabel* Label2 = nullptr;
    TRixArrayBtn* menuBtn = nullptr;
    TSpeedButton* initBtn = nullptr;
    TSpeedButton* startBtn = nullptr;
    TSpeedButton* downbtn = nullptr;
    TSpeedButton* undoBtn = nullptr;
    TSpeedButton* purgeBtn = nullptr;
    TLabel* Label10 = nullptr;
    TSpeedButton* SpeedButton1 = nullptr;
    TLabel* Label3 = nullptr;
    TStaticText* marktext = nullptr;
    TLabel* Label1 = nullptr;
    TStaticText* freeText = nullptr;
    TLabel* Label4 = nullptr;
    TStaticText* xtext = nullptr;
    TLabel* Label5 = nullptr;
    TStaticText* ytext = nullptr;
    TLabel* Label6 = nullptr;
    TStaticText* parenttext = nullptr;
    TLabel* Label7 = nullptr;
    TStaticText* childtext = nullptr;
    TLabel* Label8 = nullptr;
    TStaticText* nexttext = nullptr;
    TLabel* Label9 = nullptr;
    TStaticText* previoustext = nullptr;
    TLabel* msglabel = nullptr;
    TPaintBox* actionbox = nullptr;
    TPaintBox* treebox = nullptr;

    // Window-level state. It lives as long as the window.
    uint32_t markedElement = 0;
    tree_unit::TScanMove scanMove = tree_unit::smNone;
    std::unique_ptr<TBitmap> treeBitmap;
    TEditMode editMode = emNone;
    uint8_t dragState = 0;     // 0 idle, 1 pressed on a box, 2 dragging
    uint8_t hoverElement = 0;  // element under the mouse while idle
    uint32_t dragSource = 0;
    TRect dragRect{};
    uint16_t dragOffsetX = 0;
    uint16_t dragOffsetY = 0;
    uint8_t dropTarget = 0;

    // Window operations.
    void resetTree();
    void showStatus();
    void markElement(uint32_t n);
    void unmarkElement();

    // The tree picture.
    TRect elementRect(uint32_t n) const;
    void drawElementBox(TCanvas* canvas, int left, int top, uint32_t n);
    void drawElement(uint32_t n);
    void drawTree();
    void placeFreeElements();
    void showElement(uint32_t n);
    void drawDragBox(int x, int y);
    void restoreDragRect();
    uint8_t elementAt(int x, int y) const;
    void clearTreeBitmap();
    void clearPaintBox(TPaintBox* box);
    void frameControl(TControl* control);

    // The journal view.
    void drawJournal();

    // Gesture checks: true when the operand is acceptable.
    bool checkNotRoot(uint32_t n);
    bool checkFree(uint32_t n);

    // Event handlers.
    void FormCreate(TObject* sender);
    void FormDestroy(TObject* sender);
    void FormPaint(TObject* sender);
    void treeboxPaint(TObject* sender);
    void actionboxPaint(TObject* sender);
    void initBtnClick(TObject* sender);
    void startBtnClick(TObject* sender);
    void downbtnClick(TObject* sender);
    void undoBtnClick(TObject* sender);
    void purgeBtnClick(TObject* sender);
    void Image1Click(TObject* sender);
    void menuBtnBtnChange(TObject* sender, uint8_t BtnNr, TBtnStatus status, TMouseButton button);
    void menuBtnBtnPaint(TObject* sender, uint8_t BtnNr, TBtnStatus status);
    void treeboxMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int X, int Y);
    void treeboxMouseMove(TObject* sender, TShiftState shift, int X, int Y);
    void treeboxMouseUp(TObject* sender, TMouseButton button, TShiftState shift, int X, int Y);
    void SpeedButton1MouseDown(TObject* sender, TMouseButton button, TShiftState shift, int X, int Y);
    void SpeedButton1MouseUp(TObject* sender, TMouseButton button, TShiftState shift, int X, int Y);

private:
    void buildControls();
    void setUpMenu(const TFont& font);
    void bindEvents();
    // Takes the element set aside by a delete or a replace, and everything
    // below it, off the picture.
    void clearPlaces(uint32_t root);
    // No element under the mouse any more: hoverElement 0 and the arrow.
    void forgetHover();
};

extern TForm1* Form1;

// The closed path (left, top) -> (left, bottom) -> (right, bottom) -> (right,
// top) -> (left, top) in the canvas's pen: a one-pixel ring through those
// corners, every corner drawn.
void drawRing(TCanvas* canvas, int left, int top, int right, int bottom);

// The logo: Norvant's own 125 x 30 mark, drawn into the picture.
void drawLogo(TBitmap* picture);

// The web page the logo opens, fixed when the program is built.
const char* websiteAddress();
