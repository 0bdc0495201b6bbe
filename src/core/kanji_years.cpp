// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/kanji_years.h"

#include <array>

namespace {

// 小学校学習指導要領 (平成29年告示) 別表 学年別漢字配当表, published by the
// Ministry of Education (文部科学省). No copy of the 別表 itself was at hand:
// each year was checked kanji by kanji against the copies the README names.
// Year 5 puts last the 21 kanji that came from year 4 in 2020.
constexpr std::array<std::u32string_view, 6> kYears = {
    // 第一学年 (80)
    U"一右雨円王音下火花貝学気九休玉金空月犬見五口校左三山子四糸字耳七車手十出女小上森"
    U"人水正生青夕石赤千川先早草足村大男竹中虫町天田土二日入年白八百文木本名目立力林六",
    // 第二学年 (160)
    U"引羽雲園遠何科夏家歌画回会海絵外角楽活間丸岩顔汽記帰弓牛魚京強教近兄形計元言原戸"
    U"古午後語工公広交光考行高黄合谷国黒今才細作算止市矢姉思紙寺自時室社弱首秋週春書少"
    U"場色食心新親図数西声星晴切雪船線前組走多太体台地池知茶昼長鳥朝直通弟店点電刀冬当"
    U"東答頭同道読内南肉馬売買麦半番父風分聞米歩母方北毎妹万明鳴毛門夜野友用曜来里理話",
    // 第三学年 (200)
    U"悪安暗医委意育員院飲運泳駅央横屋温化荷界開階寒感漢館岸起期客究急級宮球去橋業曲局"
    U"銀区苦具君係軽血決研県庫湖向幸港号根祭皿仕死使始指歯詩次事持式実写者主守取酒受州"
    U"拾終習集住重宿所暑助昭消商章勝乗植申身神真深進世整昔全相送想息速族他打対待代第題"
    U"炭短談着注柱丁帳調追定庭笛鉄転都度投豆島湯登等動童農波配倍箱畑発反坂板皮悲美鼻筆"
    U"氷表秒病品負部服福物平返勉放味命面問役薬由油有遊予羊洋葉陽様落流旅両緑礼列練路和",
    // 第四学年 (202)
    U"愛案以衣位茨印英栄媛塩岡億加果貨課芽賀改械害街各覚潟完官管関観願岐希季旗器機議求"
    U"泣給挙漁共協鏡競極熊訓軍郡群径景芸欠結建健験固功好香候康佐差菜最埼材崎昨札刷察参"
    U"産散残氏司試児治滋辞鹿失借種周祝順初松笑唱焼照城縄臣信井成省清静席積折節説浅戦選"
    U"然争倉巣束側続卒孫帯隊達単置仲沖兆低底的典伝徒努灯働特徳栃奈梨熱念敗梅博阪飯飛必"
    U"票標不夫付府阜富副兵別辺変便包法望牧末満未民無約勇要養浴利陸良料量輪類令冷例連老"
    U"労録",
    // 第五学年 (193)
    U"圧移因永営衛易益液演応往桜可仮価河過快解格確額刊幹慣眼基寄規技義逆久旧居許境均禁"
    U"句経潔件険検限現減故個護効厚耕鉱構興講混査再災妻採際在財罪雑酸賛支志枝師資飼示似"
    U"識質舎謝授修述術準序招証条状常情織職制性政勢精製税責績接設絶祖素総造像増則測属率"
    U"損貸態団断築張提程適統銅導独任燃能破犯判版比肥非備評貧布婦武復複仏編弁保墓報豊防"
    U"貿暴務夢迷綿輸余容略留領囲紀喜救型航告殺士史象賞貯停堂得毒費粉脈歴",
    // 第六学年 (191)
    U"異胃遺域宇映延沿恩我灰拡革閣割株干巻看簡危机揮貴疑吸供胸郷勤筋系敬警劇激穴券絹権"
    U"憲源厳己呼誤后孝皇紅降鋼刻穀骨困砂座済裁策冊蚕至私姿視詞誌磁射捨尺若樹収宗就衆従"
    U"縦縮熟純処署諸除承将傷障蒸針仁垂推寸盛聖誠舌宣専泉洗染銭善奏窓創装層操蔵臓存尊退"
    U"宅担探誕段暖値宙忠著庁頂腸潮賃痛敵展討党糖届難乳認納脳派拝背肺俳班晩否批秘俵腹奮"
    U"並陛閉片補暮宝訪亡忘棒枚幕密盟模訳郵優預幼欲翌乱卵覧裏律臨朗論",
};

} // namespace

std::u32string_view kanjiOfYear(int schoolYear)
{
    if (schoolYear < kFirstSchoolYear || schoolYear > kLastSchoolYear)
        return {};
    return kYears[static_cast<std::size_t>(schoolYear - kFirstSchoolYear)];
}

bool isKanji(char32_t character)
{
    return (character >= 0x3400 && character <= 0x4dbf)     // extension A
           || (character >= 0x4e00 && character <= 0x9fff)  // unified ideographs
           || (character >= 0xf900 && character <= 0xfaff)  // compatibility ideographs
           || (character >= 0x20000 && character <= 0x3ffff); // extensions B and on
}

std::optional<int> kanjiYear(char32_t character)
{
    if (!isKanji(character))
        return std::nullopt;
    for (int year = kFirstSchoolYear; year <= kLastSchoolYear; ++year)
        if (kanjiOfYear(year).find(character) != std::u32string_view::npos)
            return year;
    return kAfterElementarySchool;
}
