#include "app/level0/view/level0.h"

#include "app/StoredKeys.h"
#include "app/level0/AutoResume.h"
#include "app/level0/LastBank.h"
#include "app/level0/RatingPrompt.h"
#include "app/level0/StarProgress.h"
#include "app/lib/BookList.h"
#include "app/lib/FitText.h"
#include "app/lib/view/alert.h"
#include "app/view/Theme.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"

#include <cmath>

namespace app {

namespace {

using engine::Color;

constexpr std::string_view kNoSubjectButtonSubject = "Quillomar";
constexpr std::string_view kBankNotSaved = "題庫選擇無法儲存";

constexpr double kTitleSize = 17.5;
constexpr double kTitleMaxWidth = 200;

constexpr double kCardWidth = 292.04;
constexpr double kCardHeight = 83.3; // × s
constexpr double kCardPitch = 101;   // × s
constexpr double kCardFirstY = 60;   // × s
constexpr double kShadowWidth = 305.76;
constexpr double kShadowHeight = 95.06; // × s
constexpr double kNameLeft = 30;
constexpr double kNameWrap = 200;
constexpr double kSubtitleWrap = 240;
constexpr double kTrackLeft = 31;
constexpr double kTrackWidth = 239;
constexpr double kPercentRight = 298;
constexpr double kCodeRight = 290;

const Color kDarkCardColor{0.21741176470588233, 0.25882352941176473, 0.3140392156862745, 1};
const Color kDarkMarkColor{0.39529411764705885, 0.47058823529411764, 0.5709803921568627, 1};

class Level0 : public engine::Scene {
  public:
    explicit Level0(AppContext& context) : context_(context) {}

    void show(engine::ScenePhase phase) override;
    void hide(engine::ScenePhase phase) override;

  private:
    bool dark() const { return isDarkTheme(context_.state.mainBgColor); }
    double s() const { return context_.s(); }
    // The grey of the card texts, readable on either theme.
    Color textGrey(double alpha = 1) const {
        return Color::grey(std::abs(0.95 - context_.state.mainBgColor), alpha);
    }

    void build();
    void drawHeader(double headerHeight);
    // A nearly transparent button over a header icon that goes to a scene.
    engine::Button drawHeaderButton(double x, double y, double width, double pressedAlpha, std::string scene);
    void drawSubjectButton(double titleY);
    void drawSettingsButton(double titleY);
    void drawCard(int index, const BankEntry& bank, const std::optional<std::string>& lastBank);
    void drawProgress(const BankEntry& bank, double y);
    void tapCard(int index);
    void countVisit();

    AppContext& context_;
    engine::ScrollView list_;
};

void Level0::show(engine::ScenePhase phase) {
    auto& scenes = context_.runtime.scenes();
    if (phase == engine::ScenePhase::will) {
        context_.state.previousPage.reset();
        build();
        // After a subject pick the new list starts at the top.
        if (scenes.previousName() != "covermenu")
            list_.setContentPosition(context_.keys.readNumber(keys::kLevel0YYYYY).value_or(0));
    } else if (auto previous = scenes.previousName()) {
        scenes.removeScene(*previous);
    }
}

void Level0::hide(engine::ScenePhase phase) {
    if (phase == engine::ScenePhase::will)
        context_.keys.writeKey(keys::kLevel0YYYYY, list_.contentPosition());
}

void Level0::build() {
    auto& state = context_.state;
    auto& display = context_.runtime.display();
    const auto& record = state.editionRecord;
    const double headerHeight = 0.8 * (156 * s() + state.topBgY0);
    const double listTop = 0.4 * headerHeight;
    const double titleY = 0.67 * listTop;

    auto dim = display.newRect(view(), 160, 240, 320, 480);
    dim.setFillColor(0, 0, 0, 0.08);
    drawHeader(headerHeight);

    state.select0 = context_.keys.readKey(keys::kSelect0);
    engine::TextOptions title;
    title.text = state.select0;
    title.x = 160;
    title.y = titleY;
    title.font = std::string(engine::kSystemFontBold);
    engine::Text titleText = display.newText(view(), title);
    titleText.setFillColor(1, 1, 1);
    titleText.setFontSize(shrinkFontSize(kTitleSize, 0.5, 20, [&](double size) {
        titleText.setFontSize(size);
        return titleText.width() > kTitleMaxWidth;
    }));

    state.rowLabelSize = 16;
    state.bookList = bookListOf(record.input_level0ccc, state.select0);
    if (state.select0 != kNoSubjectButtonSubject)
        drawSubjectButton(titleY);

    engine::ScrollViewOptions listOptions;
    listOptions.top = listTop;
    listOptions.height = 480 - listTop;
    list_ = engine::newScrollView(context_.runtime, view(), listOptions);

    auto& scenes = context_.runtime.scenes();
    if (state.bookList.empty())
        scenes.gotoScene("covermenu");

    auto lastBank = lastBankOf(context_.tables.readTableFile(keys::kSelect1File), state.select0);
    const int count = static_cast<int>(state.bookList.size());
    for (int i = 1; i <= count; ++i)
        drawCard(i, state.bookList[static_cast<std::size_t>(i - 1)], lastBank);
    // Room below the last card.
    engine::TextOptions end;
    end.x = 160;
    end.y = 85 * s() + 100 * (count + 1) * s();
    display.newText(list_.content(), end);

    drawSettingsButton(titleY);
    countVisit();

    if (context_.isDesktop()) {
        if (auto resume = autoResumeTarget(state.LLLLL, scenes.previousName().has_value())) {
            state.select11 = resume->select11;
            state.select1 = resume->select1;
            scenes.gotoScene("level1");
        }
    }
}

void Level0::drawHeader(double headerHeight) {
    auto& state = context_.state;
    auto& display = context_.runtime.display();
    const double y = -10 * s() + headerHeight / 2;
    auto band = display.newImage(view(), "images/level0Top.png", 320, headerHeight);
    band.setPosition(160, y);
    band.setFillColor(dark() ? Color::bytes(29, 39, 52) : themeColor(state));
    auto fade = display.newImage(view(), "images/level0Fade.png", 320, headerHeight);
    fade.setPosition(160, y);
    fade.setAlpha(dark() ? 0.105 : 0.5);
}

engine::Button Level0::drawHeaderButton(double x, double y, double width, double pressedAlpha,
                                        std::string scene) {
    engine::ButtonOptions options;
    options.x = x;
    options.y = y;
    options.width = width;
    options.height = context_.state.topBgY - 1;
    options.shape = engine::ButtonShape::rect;
    options.fillColor = themeColor(context_.state, 0.01);
    options.fillColorOver = Color::grey(0.5, pressedAlpha);
    options.onRelease = [this, scene = std::move(scene)](const engine::ButtonEvent&) {
        context_.runtime.scenes().gotoScene(scene);
    };
    return engine::newButton(context_.runtime, view(), options);
}

void Level0::drawSubjectButton(double titleY) {
    auto button = drawHeaderButton(295, titleY, 50, 0.5, "covermenu");
    // With one subject there is nothing to pick; alpha 0 takes no touch.
    if (context_.state.editionRecord.input_titleText.size() < 2)
        button.setAlpha(0);
    auto icon = context_.runtime.display().newImage(view(), "images/customIcon.png", 24, 24 * s());
    icon.setPosition(295, titleY);
    icon.setAlpha(dark() ? 0.6 : 0.8);
}

void Level0::drawSettingsButton(double titleY) {
    auto icon = context_.runtime.display().newImage(view(), "image/btnSetting.png", 21.2, 19.08 * s());
    icon.setPosition(22, titleY);
    icon.setAlpha(0.96);
    drawHeaderButton(22, titleY, 44, 0.3, "setting");
    icon.toFront();
}

void Level0::drawCard(int index, const BankEntry& bank, const std::optional<std::string>& lastBank) {
    auto& state = context_.state;
    auto& display = context_.runtime.display();
    const engine::Group content = list_.content();
    const double y = kCardFirstY * s() + kCardPitch * (index - 1) * s();
    const double height = kCardHeight * s();

    for (double alpha : {dark() ? 0.2 : 1.0, dark() ? 0.2 : 0.5}) {
        auto shadow = display.newImage(content, "images/settingRect2.png", kShadowWidth, kShadowHeight * s());
        shadow.setPosition(160, y + s());
        shadow.setAlpha(alpha);
    }

    auto card = display.newRoundedRect(content, 160, y, kCardWidth, height, 14);
    const Color cardColor = dark() ? kDarkCardColor : Color::grey(state.mainBgColor);
    card.setId("card");
    card.setFillColor(cardColor);
    // The bank last chosen gets a light ring of the theme colour; the others a ring of their own colour.
    const bool marked = lastBank && bank.C == *lastBank;
    const Color lightTheme{state.rgb1 * 0.4 + 0.6, state.rgb2 * 0.4 + 0.6, state.rgb3 * 0.4 + 0.6, 1};
    card.setStrokeWidth(dark() ? 2 : 3);
    if (dark())
        card.setStrokeColor(marked ? kDarkMarkColor : kDarkCardColor);
    else
        card.setStrokeColor(marked ? lightTheme : Color::grey(1));

    engine::ButtonOptions touch;
    touch.id = std::to_string(index);
    touch.x = 160;
    touch.y = y;
    touch.width = kCardWidth;
    touch.height = height;
    touch.shape = engine::ButtonShape::roundedRect;
    touch.cornerRadius = 13;
    touch.fillColor = Color::grey(1, 0.01);
    touch.fillColorOver = dark() ? Color::grey(0.6) : themeColor(state);
    touch.handOverTo = list_;
    touch.onEvent = [this, index](const engine::ButtonEvent& event) {
        if (event.phase == engine::TouchPhase::ended)
            tapCard(index);
    };
    auto button = engine::newButton(context_.runtime, content, touch);
    button.setAlpha(0.2);

    const bool hasSubtitle = bank.subtitle && !bank.subtitle->empty();
    const double nameY = y - (hasSubtitle ? 0.26 : 0.2) * height;
    engine::TextOptions name;
    name.text = bank.C.value_or("");
    name.width = kNameWrap;
    name.fontSize = state.rowLabelSize * 1.05;
    name.x = kNameLeft + 0.5;
    name.y = nameY + 0.5;
    engine::Text copy = display.newText(content, name);
    copy.setAnchorX(0);
    copy.setFillColor(Color::grey(0.5, 0.3));
    name.x = kNameLeft;
    name.y = nameY;
    engine::Text nameText = display.newText(content, name);
    nameText.setAnchorX(0);
    nameText.setFillColor(textGrey());
    // The copy, drawn at the same size, decides how far a long name shrinks.
    auto fit = [&](double step, int steps, double limit) {
        double size = shrinkFontSize(copy.fontSize(), step, steps, [&](double candidate) {
            copy.setFontSize(candidate);
            return copy.height() > limit * height;
        });
        copy.setFontSize(size);
        nameText.setFontSize(size);
    };
    fit(0.5, 15, 0.3);
    fit(1, 10, 0.45);

    if (hasSubtitle) {
        engine::TextOptions sub;
        sub.text = *bank.subtitle;
        sub.x = kNameLeft;
        sub.y = y + 0.035 * height;
        sub.width = kSubtitleWrap;
        sub.fontSize = state.rowLabelSize * 0.6;
        engine::Text subtitle = display.newText(content, sub);
        subtitle.setAnchorX(0);
        subtitle.setFillColor(textGrey(0.5));
        subtitle.setFontSize(shrinkFontSize(sub.fontSize, 0.5, 15, [&](double size) {
            subtitle.setFontSize(size);
            return subtitle.height() > 0.3 * height;
        }));
    }

    if (context_.isDesktop() && bank.P) {
        engine::TextOptions code;
        code.text = *bank.P;
        code.x = kCodeRight;
        code.y = nameY;
        code.fontSize = state.rowLabelSize * 0.7;
        engine::Text codeText = display.newText(content, code);
        codeText.setAnchorX(1);
        codeText.setFillColor(textGrey(0.3));
    }

    drawProgress(bank, y + 0.3 * height);
}

void Level0::drawProgress(const BankEntry& bank, double y) {
    auto& state = context_.state;
    auto& display = context_.runtime.display();
    const engine::Group content = list_.content();
    const int percent = bank.P ? starPercent(context_.tables.readTableFile(keys::starCountFile(*bank.P))) : 0;

    const double barHeight = 7 * s();
    auto track =
        display.newRoundedRect(content, kTrackLeft + kTrackWidth / 2, y, kTrackWidth, barHeight, 3.5 * s());
    track.setFillColor(Color::grey(dark() ? 0.96 : 0.89));

    if (int covered = barPercent(percent); covered > 0) {
        auto bar =
            display.newRoundedRect(content, kTrackLeft, y, kTrackWidth * covered / 100, barHeight, 3.5 * s());
        bar.setId("progress");
        bar.setAnchorX(0);
        bar.setX(kTrackLeft);
        Color colour{state.rgb1 * 0.58 + 0.42, state.rgb2 * 0.58 + 0.42, state.rgb3 * 0.58 + 0.42, 1};
        if (dark())
            colour = Color::bytes(75, 162, 222);
        else if (state.rgb1 > 0.99215 && state.rgb1 < 0.99216) // the red theme: a light bar would vanish
            colour = Color::bytes(89, 215, 222);
        bar.setFillColor(colour);
    }

    engine::TextOptions label;
    label.text = std::to_string(percent) + "%";
    label.x = kPercentRight;
    label.y = y;
    label.fontSize = state.rowLabelSize * 0.62;
    engine::Text text = display.newText(content, label);
    text.setAnchorX(1);
    text.setAlpha(0.8);
    text.setFillColor(dark() ? Color::grey(0.95) : themeColor(state));
}

void Level0::tapCard(int index) {
    auto& state = context_.state;
    if (index < 1 || index > static_cast<int>(state.bookList.size()))
        return;
    state.select11 = index;
    state.select1 = state.bookList[static_cast<std::size_t>(index - 1)].C.value_or("");
    // The bank opens all the same; only its mark on this scene is not kept.
    const auto lastBanks = context_.tables.readTableFile(keys::kSelect1File);
    if (!context_.tables.writeTableFile(withLastBank(lastBanks, state.select0, state.select1),
                                        keys::kSelect1File) &&
        lastBankOf(lastBanks, state.select0) != state.select1)
        alert2(context_, kBankNotSaved);
    if (context_.isDesktop()) {
        state.LLLLL = engine::Json::object();
        context_.tables.writeTableFile(*state.LLLLL, keys::kLLLLLFile);
    }
    context_.runtime.scenes().gotoScene("level1");
}

void Level0::countVisit() {
    auto& keys = context_.keys;
    const auto& record = context_.state.editionRecord;
    const double openTimes = keys.readNumber(keys::kOpenTimes).value_or(0) + 1;
    keys.writeKey(keys::kOpenTimes, openTimes);
    if (!asksForRating(openTimes, record))
        return;
    roundedAlert(context_, "給予評分", "喜歡這個APP嗎?\n希望您可以給我們評分唷!", view(), [this] {
        const auto& record = context_.state.editionRecord;
        engine::StoreRequest request;
        request.popup = engine::StorePopup::rating;
        request.androidPackageName = record.input_androidAppPackageName;
        request.iOSAppId = record.input_iOSAppId;
        context_.runtime.system().showStorePopup(request);
        auto& keys = context_.keys;
        keys.writeKey(keys::kOpenTimes, keys.readNumber(keys::kOpenTimes).value_or(0) + kRatedVisitBonus);
    });
}

} // namespace

std::unique_ptr<engine::Scene> makeLevel0(AppContext& context) {
    return std::make_unique<Level0>(context);
}

} // namespace app
