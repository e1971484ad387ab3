/*
 * Drives widgets with simulated pointers, keys and frames, and checks where they lie, what they
 * paint and which handlers run. The fixture holds a world and one screen canvas; its helpers make
 * widgets whose handlers append to `heard`, so one comparison covers the order, the number and the
 * absence of events. Tests of painting collect the canvas's vertices in a DrawList and compare
 * their bounds or batches. Expected positions rest on a screen of 1280 by 720 with y pointing up,
 * unless a test changes its size.
 */
#include <gmock/gmock.h>

#include "platform/input/Cursor.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Hotkey.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Image.h"
#include "platform/ui/Stack.h"
#include "platform/ui/Text.h"
#include "tests/support/TestWidgets.h"
#include "tests/support/TestWorld.h"

namespace ll {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WidgetTest : public testing::Test {
protected:
    Object& AddButton(Object& parent, std::string name, Vec2 position, Key key = Key::None) {
        Object& button = AddWidget(parent, name, anchor::kBottomLeft, position, {100, 100}).Owner();
        // The handler keeps its own copy of `name`, because it runs long after this call has
        // returned.
        button.Add<Button>().onClick.Add(&button, [this, name] { heard.push_back(name); });
        button.Add<Hotkey>(key);
        return button;
    }

    Object& AddListener(std::string name, Vec2 position) {
        Object& widget = AddWidget(root, name, anchor::kBottomLeft, position, {100, 100}).Owner();
        EventTrigger& trigger = widget.Add<EventTrigger>();
        for (const auto& [event, what] : {std::pair{&trigger.onPointerDown, " down"},
                                          {&trigger.onDrag, " drag"},
                                          {&trigger.onPointerUp, " up"},
                                          {&trigger.onPointerClick, " click"},
                                          {&trigger.onEndDrag, " end"}}) {
            // `line` is built once for each event, so widget "A" reports "A down", "A drag" and so
            // on.
            event->Add(&widget, [this, line = name + what](const PointerEvent&) { heard.push_back(line); });
        }
        return widget;
    }

    /// The box round everything that is painted.
    Rect Painted() {
        DrawList list;
        canvas.Paint(list);
        // Starts inside out, so the first vertex sets both corners. If nothing is painted, min
        // stays above max and the size is negative.
        Rect bounds{Vec2(1e6f), Vec2(-1e6f)};
        for (const DrawList::Vertex& vertex : list.Vertices()) {
            bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
        }
        return bounds;
    }

    static void ExpectNear(Vec2 actual, Vec2 expected, float within = 0.01f) {
        EXPECT_NEAR(actual.x, expected.x, within);
        EXPECT_NEAR(actual.y, expected.y, within);
    }

    // Must come before `root` and `canvas`: members are initialized in this order, and those two
    // create objects in the world.
    TestWorld test;
    Object& root = Object::Create("Canvas");
    Canvas& canvas = AddScreenCanvas(root);
    std::vector<std::string> heard;
};

TEST_F(WidgetTest, AnchorsFollowTheScreenAndSizesItsTighterSide) {
    const UiRect& corner = AddWidget(root, "Corner", anchor::kTopRight, {-20, -10}, {200, 100});
    const UiRect& inner = AddStretchedWidget(corner.Owner(), "Inner", {10, 10});
    // The scale is the smaller of width / 1280 and height / 720. For 2400 by 1080 these are 1.875
    // and 1.5, so 1.5 holds and the corner lies at (2370, 1065).
    for (const auto& [screen, scale] :
         {std::pair{Vec2{960, 540}, 0.75f}, {{2400, 1080}, 1.5f}, {{3840, 2160}, 3.0f}, {{1280, 1024}, 1.0f}}) {
        test.world.SetScreenSize(screen);
        ExpectNear(corner.ScreenBounds().max, screen - Vec2{20, 10} * scale);
        ExpectNear(inner.ScreenBounds().Size(), Vec2{180, 80} * scale);
    }
}

TEST_F(WidgetTest, ATurnedWidgetIsHitWhereItIsSeen) {
    Object& needle = AddWidget(root, "Needle", anchor::kBottom, {0, 100}, {10, 200}).Owner();
    needle.Add<Button>();
    needle.SetLocalRotation(Euler(0, 0, -90));
    // The needle turns about its lower end at (640, 100). Upright it would reach up to y = 300;
    // turned, it lies from x = 640 to 840, so the first point hits it and the second, where it
    // used to be, does not.
    EXPECT_EQ(WidgetAt({800, 100}), &needle);
    EXPECT_EQ(WidgetAt({640, 250}), nullptr);
}

TEST_F(WidgetTest, AStackClosesGapsAndGrowsWithWrappedText) {
    UiRect& column = AddWidget(root, "Column", anchor::kTopLeft, {}, {200, 0});
    column.Owner().Add<Stack>(Stack::Direction::Down, 10, 5);
    Object& first = AddWidget(column.Owner(), "First", anchor::kLeft, {}, {50, 40}).Owner();
    UiRect& body = AddStretchedWidget(column.Owner(), "Body");
    Text& text = body.Owner().Add<Text>();
    text.wraps = true;
    text.fit = Text::Fit::Height;
    text.SetText("Short");
    const float line = text.fontSize * text.lineSpacing;
    // 40 for the first widget, a gap of 10 and a padding of 5 at each end make 60, besides the one
    // line of text.
    EXPECT_NEAR(column.Size().y, 60 + line, 0.01f);

    text.SetText("Words that need more than one line\nand a break");
    first.SetActive(false);
    // The hidden widget takes its gap with it, which leaves the padding of 10 and three lines: two
    // from wrapping and one after the break.
    EXPECT_NEAR(column.Size().y, 10 + 3 * line, 0.01f);
    EXPECT_NEAR(body.ScreenBounds().max.y, 715, 0.01f);
    EXPECT_LE(Painted().max.x, 202);
}

TEST_F(WidgetTest, TextStaysInsideItsRectangleWhateverItHolds) {
    Text& text = AddWidget(root, "Label", anchor::kBottomLeft, {100, 100}, {120, 40}).Owner().Add<Text>();
    for (const char* words :
         {"Far too long a line for so small a label", "Größe → 90°", "broken \xe2\x82", "\x80\xff"}) {
        text.SetText(words);
        const Rect painted = Painted();
        // Something must still be drawn for broken bytes. The label spans (100, 100) to (220,
        // 140), and the checks below allow 3 units more on each side.
        EXPECT_GT(painted.Size().x, 10) << words;
        EXPECT_TRUE((Rect{{97, 97}, {223, 143}}.Contains(painted.min))) << words;
        EXPECT_TRUE((Rect{{97, 97}, {223, 143}}.Contains(painted.max))) << words;
    }
}

TEST(TextTest, BalancedLinesAreEvenInAsFewLinesAsGreedyOnes) {
    Text text;
    text.wraps = true;
    text.fontSize = 16;
    // Greedy breaks leave "brake" alone and a short last line; balanced ones halve the first text.
    const struct {
        const char* words;
        float width;
        float mostOfGreedyWidth;
    } cases[] = {{"To get out, stop and release the brake", 270, 0.7f},
                 {"He won't be needing it. Take the van's key from the crate, where the light is.", 330, 0.95f},
                 {"One line only", 300, 1}};
    for (const auto& [words, width, mostOfGreedyWidth] : cases) {
        text.SetText(words);
        text.balanced = false;
        const Vec2 greedy = text.Measure(width);
        text.balanced = true;
        const Vec2 balanced = text.Measure(width);
        // Equal height means an equal number of lines, so balancing may narrow the text but not
        // lengthen it. The factor 1 in the last case is for a single line, which has nothing to
        // even out.
        EXPECT_EQ(balanced.y, greedy.y) << words;
        EXPECT_LE(balanced.x, greedy.x * mostOfGreedyWidth) << words;
    }
}

TEST_F(WidgetTest, AnImagePaintsOnlyItsFilledPart) {
    Image& bar = AddWidget(root, "Bar", anchor::kBottomLeft, {100, 100}, {200, 200}).Owner().Add<Image>();
    bar.fillAmount = 0.25f;
    // A quarter of the width of 200 ends at x = 150, while the height stays whole.
    ExpectNear(Painted().max, {150, 300}, 1);
    bar.shape = Image::Shape::Round;
    // The round shape fills by angle, so the same quarter is the upper right one, whose lowest
    // corner is the centre at (200, 200).
    ExpectNear(Painted().min, {200, 200}, 1);
}

TEST_F(WidgetTest, APanelAndItsWordsAreOneDrawAndAClearShapeIsNone) {
    Object& panel = AddWidget(root, "Panel", anchor::kBottomLeft, {100, 100}, {300, 80}).Owner();
    Image& back = panel.Add<Image>();
    back.cornerRadius = 12;
    AddStretchedWidget(panel, "Words", {10, 10}).Owner().Add<Text>().SetText("Tank empty");
    Image& flash = AddStretchedWidget(root, "Flash").Owner().Add<Image>();
    flash.color = kWhite.WithAlpha(0);

    DrawList list;
    canvas.Paint(list);
    // The panel and the words can share one batch only if they use the same texture, and the clear
    // image between them and the end adds no batch of its own.
    ASSERT_EQ(list.Batches().size(), 1u);
    ASSERT_TRUE(list.Batches()[0].texture);

    const std::size_t shown = list.Indices().size();
    flash.color.a = 0.5f;
    list.Clear();
    canvas.Paint(list);
    // The count grows only if the first painting left the clear image out altogether.
    EXPECT_GT(list.Indices().size(), shown);
}

TEST(IconTest, IsRasteredUprightWithItsCutOuts) {
    // The polygon fills y from 12 to 24, which comes out as the first row, so rows run from high y
    // to low. The disc is cut from the right half alone, and the left cell stays full.
    const auto coverage = Icon().Polygon({{0, 12}, {24, 12}, {24, 24}, {0, 24}}).Disc({18, 18}, 5).CutOut().Raster(2);
    EXPECT_THAT(coverage, ElementsAre(255, testing::Lt(40), 0, 0));
}

TEST_F(WidgetTest, OnlyTheTopmostWidgetIsClickedAndOnlyIfUsable) {
    AddButton(root, "Under", {100, 100});
    Object& upper = Object::Create("Upper");
    AddScreenCanvas(upper, 1);
    CanvasGroup& group = upper.Add<CanvasGroup>();
    Object& over = AddButton(upper, "Over", {100, 100});

    hands::Click(over);
    // The group can no longer be used but still blocks pointers, so the second click reaches
    // neither button. Only once blocking is off does the third click fall through to "Under".
    group.interactable = false;
    hands::Click(over);
    group.blocksPointers = false;
    hands::Click(over);
    EXPECT_THAT(heard, ElementsAre("Over", "Under"));
}

TEST_F(WidgetTest, EachFingerKeepsTheWidgetItLandedOn) {
    AddListener("A", {0, 0});
    AddListener("B", {200, 0});
    // The first finger lands on A and is held over B while the second taps B there. Its release
    // still goes to A, and A gets no click.
    hands::DragAndHold({50, 50}, {250, 50}, 1, 0);
    hands::Tap({250, 50}, 1);
    hands::FingerUp({250, 50}, 0);
    test.RunFrames();
    EXPECT_THAT(heard, ElementsAre("A down", "A drag", "B down", "B up", "B click", "A up", "A end"));
}

TEST_F(WidgetTest, APressIsNoClickOnceTheWidgetWasHiddenOrTheCursorLocked) {
    Object& button = AddButton(root, "Button", {0, 0});
    // Hiding and showing happen with no frame between, so the button looks untouched in the next
    // frame and the hiding itself must cancel the press. The lock comes last because nothing here
    // undoes it.
    const std::function<void()> interruptions[] = {[&] { button.SetActive(false), button.SetActive(true); },
                                                   [] { Cursor::SetLocked(true); }};
    for (const auto& interrupt : interruptions) {
        hands::MoveMouseTo({50, 50});
        hands::Hold(Key::MouseLeft);
        test.RunFrames();
        EXPECT_TRUE(button.Require<Button>().IsPressed());
        interrupt();
        test.RunFrames();
        hands::Release(Key::MouseLeft);
        test.RunFrames();
        EXPECT_FALSE(button.Require<Button>().IsPressed());
    }
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(WidgetTest, HoverFollowsTheMouseAndWidgetsThatAppearUnderIt) {
    hands::MoveMouseTo({50, 50});
    test.RunFrames();
    // The mouse does not move again before the check, so the frame that follows must look anew at
    // what lies under it.
    const Button& button = AddButton(root, "Button", {0, 0}).Require<Button>();
    test.RunFrames();
    EXPECT_TRUE(button.IsHovered() && IsMouseOverWidget());
    hands::MoveMouseTo({500, 50});
    test.RunFrames();
    EXPECT_FALSE(button.IsHovered() || IsMouseOverWidget());
}

TEST_F(WidgetTest, OneKeyPressPressesOneShownButton) {
    AddButton(root, "Lower", {0, 0}, Key::F);
    Object& enter = AddButton(root, "Enter", {200, 0}, Key::F);
    Object& leave = AddButton(root, "Leave", {400, 0}, Key::F);
    leave.SetActive(false);
    // Runs in the middle of the first key press. "Leave" appears with the same key but must wait
    // for the second press, which then goes to it instead of "Enter".
    enter.Require<Button>().onClick.Add(&enter, [&] { leave.SetActive(true); });

    hands::Press(Key::F);
    hands::Press(Key::F);
    // Covers all the buttons, so the third press is heard by none of them.
    AddStretchedWidget(root, "Backdrop").Owner().Add<Image>().blocksPointers = true;
    hands::Press(Key::F);
    EXPECT_THAT(heard, ElementsAre("Enter", "Leave"));
}

TEST_F(WidgetTest, ASliderFollowsADragPastItsEndsAndReportsOnlyChanges) {
    Slider& slider = AddWidget(root, "Slider", anchor::kBottomLeft, {100, 0}, {400, 40}).Owner().Add<Slider>();
    slider.SetRange(0, 4);
    slider.wholeNumbers = true;
    std::vector<float> values;
    slider.onValueChanged.Add(&slider, [&](float value) { values.push_back(value); });

    // The press is 110 into a width of 400, about 1.1 on a range of 4, which rounds to 1. The drag
    // then ends beyond the right edge and is held at 4.
    hands::Drag({210, 20}, {900, 300}, 2);
    hands::Slide(slider, 2);
    slider.SetValueWithoutNotify(3);
    // The silent 3 was not reported, but lowering the maximum forces the value down to 1, and that
    // change is.
    slider.SetMaxValue(1);
    EXPECT_THAT(values, ElementsAre(1, 4, 2, 1));
}

TEST_F(WidgetTest, ADropdownOpensOnScreenAndClosesWithoutPressingWhatIsBehind) {
    Object& behind = AddButton(root, "Behind", {600, 300});
    Dropdown& dropdown = AddWidget(root, "Dropdown", anchor::kBottomLeft, {10, 10}, {200, 50}).Owner().Add<Dropdown>();
    dropdown.options = {"One", "Two", "Three"};
    dropdown.onValueChanged.Add(&dropdown, [&](int index) { heard.push_back(dropdown.options[index]); });

    hands::Choose(dropdown, 2);
    hands::Click(dropdown.Owner());
    ASSERT_TRUE(dropdown.IsOpen());
    // This click only closes the list. The button's own handler would have added "Behind" to
    // `heard`.
    hands::Click(behind);
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_THAT(heard, ElementsAre("Three"));
}

}  // namespace
}  // namespace ll
