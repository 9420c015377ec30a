/*
 * Builds the help page with the rules of the card game: a framed panel with a title and a close
 * button, and in it a scrolling list whose single cell holds all the text. The lines come from
 * kRules, each with its own fixed position.
 */
#include "social/help.h"
#include "widgets/my_list_view.h"
#include "widgets/widgets.h"

namespace game {
namespace {

constexpr int kDepth = 52;
constexpr Size kView{920, 520};
// The page is 1260 high and the view 520, so 740 of it can be scrolled. Its width is that of the
// view.
constexpr Size kPage{920, 1260};
constexpr float kMargin = 20;

/// A line without a width is a heading.
struct Line {
    // Measured upwards from the bottom of the page, so the first line has the largest value.
    // Nothing moves the lines apart: a text that wraps onto more rows needs the lines below it
    // shifted by hand.
    float y;
    const char* text;
    float size = 30;
    // Together with kMargin it has to fit the page: 20 + 890 = 910, within 920.
    float width = 0;
};

// clang-format off
constexpr Line kRules[] = {
    {1240, "投入锅底"},
    {1200, "发牌之前大家先付出的游戏分。", 26, 860},
    {1160, "发牌"},
    {1105, "一副牌（52张无大小王），从庄家开始发牌，第一次开局的话，随机选择一个用户为庄家先发牌。每人发三张牌，牌面向下，为暗牌。", 26, 860},
    {1045, "游戏"},
    {975, "游戏人数为2-6人。庄家逆时针的下一家先开始下注，其他玩家依次逆时针操作。轮到玩家操作时，玩家根据条件和判断形势可以进行加、跟、看牌、放弃、比牌等操作。", 26, 860},
    {900, "看牌"},
    {830, "没有选择“放弃”的玩家，轮到自己动作时，可以选择看自己的牌，看过的牌为明牌。看牌后再选择是否跟、加，或比牌，这时你的牌就是明牌了，跟、加也是按照明牌的规矩跟、加；当然也可以暗牌操作。", 25, 890},
    {750, "b. 游戏中放弃的玩家，在结束游戏前无权查看自己的牌和其他玩家的牌。", 25, 890},
    {715, "c. 游戏结束后，将公开全部玩家的牌！", 25, 860},
    {675, "比牌"},
    {635, "a. 从第二轮开始，玩家在投注前可以选择“比牌”。", 26, 860},
    {602, "b. 比牌双方进行比牌，所有玩家看不到两人的牌面。", 26, 860},
    {570, "c. 牌型牌点相同时被比牌方胜。", 26, 860},
    {520, "跟注、加注"},
    {455, "每次跟注、加注，单注均不可超过个人单局约定的“跟注”“加注”上限--即游戏房间内最大筹码，也就是顶注。", 25, 890},
    {405, "b. 当选择“加注”时，加注框顶端会显示这一手加注数值。", 25, 860},
    {365, "抽水"},
    {315, "同时每盘游戏结束后，系统会收取胜利玩家一定的金币！", 26, 860},
    {260, "胜负判定"},
    {220, "a. 豹子>顺金>金花>顺子>对子>单张", 26, 890},
    {180, "b. 当豹子存在时，“花色不同235”>“豹子”", 26, 890},
    {140, "c. AKQ >KQJ>...234>A23。单牌大小：A>K>Q⋯..>2。", 26, 860},
    {100, "d. 对子的情况，先比对，再比单。", 26, 860},
    {60, "e. 全部为单张时，由最大的单张开始依次分别比较", 26, 860},
    {20, "f. 比牌牌型等大，先开为负", 26, 860},
};
// clang-format on

}  // namespace

NewHelpScene::NewHelpScene() : HelpPage(kDepth) {
    pictures::addSheet("Help/help");
    Sprite* ground = addPanel("Common/common_new_bg.png", {.at = screenCenter() - Vec2{0, 25}});
    const Vec2 middle = ground->size().center() - Vec2{0, 30};
    ground->add<Sprite>({.at = middle}, "Common/common-ann-frame.png");
    ground->add<Sprite>({.at = {middle.x, ground->height() - 40}}, "help-Title.png");
    addButton(
        *ground, {.at = {ground->width() - 50, ground->height() - 35}}, kCloseFaces, {80, 80}, [this] { close(); },
        ButtonSound::Close);

    // One item as large as the page, so the list serves only to scroll it.
    Node* page =
        ground->add<MyListView>({.at = middle, .anchor = anchor::kCenter}, ListShape{.view = kView, .cell = kPage})
            ->getItem(0);
    for (const Line& line : kRules) {
        const Color color = line.width == 0 ? ink::kYellow : ink::kCaption;
        page->add<Label>({.at = {kMargin, line.y}, .anchor = anchor::kLeft}, line.text,
                         TextStyle{.size = line.size, .color = color, .width = line.width, .align = Align::Left});
    }
}

}  // namespace game
