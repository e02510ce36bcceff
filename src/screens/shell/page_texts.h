/*
 * Holds every fixed page text as a constexpr C string, grouped by the screens that show them: the
 * explanation pages, the edition screen's information pages, the free support corner and the four
 * paid-support topics. Screens pass these straight into their looks or constructors; nothing here
 * is computed or changed at run time.
 */
#pragma once

// The fixed texts of the explanation, information and support pages. The
// explanation pages of both books share the texts that apply to both.

namespace ledgerdesk::page_texts {

// --- Explanation pages, first page (Form14, Form22) ---

inline constexpr const char* kWelcome =
    "この度は、ソラミ会計をご利用いただき、ありがとうございます。"
    "このソフトは、不動産所得の青色申告をされる個人の方のために作られています。";
// Only the plain book's explanation page uses this line; it says the book does not handle
// consumption tax.
inline constexpr const char* kPlainOnly = "消費税には、対応していません。";

// Ends on the heading of the section on registering accounts and opening balances, whose body is
// kAccounts.
inline constexpr const char* kParts =
    "このソフトは、開始残高の登録、入力画面、画面元帳、年次試算表、月次試算表、"
    "月次推移損益計算書からなっています。\n\n"
    "勘定科目・開始残高の登録について";

inline constexpr const char* kAccounts =
    "貸借対照表（資産負債調）\n"
    "記入されている勘定科目のほかに科目を使う場合は、勘定科目名を入力し、"
    "一覧の中からそのコード番号を矢印キーで探して、番号を1回クリックして青色反転させ、"
    "「ＯＫ」を押してください。"
    "（既に記入されていますのは、税務申告用紙と同じものです。）"
    "開始残高も、同じ方法で登録します。\n"
    "損益計算書\n"
    "貸借対照表と同じ方法で勘定科目を登録します。開始残高欄は、ございません。";

inline constexpr const char* kEntryScreen =
    "入力画面\n"
    "日付、借方科目、貸方科目、金額は、全て半角小文字です。摘要欄は、全角可。"
    "ＮＯは、半角小文字です。カーソルは、「Tab」キーで移動します。マウスも可。\n"
    "登録の「ＯＫ」を押すと自動的に保存され、画面中央の仕訳日記帳に転記されます。\n"
    "修正する場合は、修正ＮＯ入力欄に伝票番号を入力して「修正仕訳呼出」を押すと、"
    "その仕訳が入力欄に表示されます。修正したら「ＯＫ」を押してください。";

inline constexpr const char* kLedger =
    "画面元帳\n"
    "「画面元帳」ボタンを押しますと、画面元帳に移動します。"
    "勘定科目をコード番号で入力し、「ＯＫ」ボタンを押すと中央に表示されます。"
    "別の勘定科目を表示する場合には、「クリアー」ボタンを押してください。";

// --- Explanation pages, second page (Form15, Form23) ---

inline constexpr const char* kAnnualPL =
    "年次試算表\n"
    "年次損益計算書\n"
    "まず、「金額」ボタンを押して金額を表示させてください。"
    "次に、青色申告特別控除額の650,000円と100,000円のうち該当する方をクリックし、"
    "青色反転させてください。自動的に控除額が入力されます。"
    "「土地を取得するために要した金利」は、このソフトでは計算できません。";

// Tells the user to start from the annual profit and loss, which is where AnnualPLScreen's second
// OK button leads on to the balance sheet.
inline constexpr const char* kAnnualBalanceSheet =
    "年次貸借対照表\n"
    "必ず、年次損益計算書から始めてください。"
    "貸借対照表から始めますと、誤作動の原因になります。";

// Asks for the same month on the monthly balance sheet as was chosen on the monthly profit and
// loss, and warns that another month misbehaves.
inline constexpr const char* kMonthly =
    "月次試算表\n"
    "月次損益計算書は、1月からの累計を表示します。表示したい月のボタンを押してください。\n"
    "月次貸借対照表は、上記の月次損益計算書で選択した「月」と同じ「月」を押してください。"
    "別の「月」を押しますと、誤作動の原因になります。";

// Asks for the quarters to be pressed in order, starting from January.
inline constexpr const char* kTrend =
    "月次推移損益計算書\n"
    "1年を4半期に分けていますが、1月より順番に押してください。"
    "データ量が多いと、表示に時間がかかります。4半期ずつ、順番に押してください。"
    "12月から押しますと、誤作動します。";

inline constexpr const char* kBlueFormLayout =
    "表示は、税務署が配布する青色決算書の表示にあわせてあります。"
    "それゆえ、年次試算表がそのまま決算書になります。"
    "このソフトは、青色申告を簡単に行うことだけを目的としており、"
    "そのために必要のない機能は省いてあります。";

// The plain and taxed books word their restart advice differently; both say the data survives a
// stop and that restarting recovers.
inline constexpr const char* kMalfunctionPlain =
    "誤作動が起きた場合は、ソフトが停止しますが、データは残っています。"
    "ソフトを起動し直せば、何度でも元どおりに動きます。";

inline constexpr const char* kMalfunctionTaxed =
    "誤作動が起きてソフトが停止しても、データが壊れることはありません。"
    "ソフトを起動し直してください。";

// Taxed book only: a correction goes through the correction OK button, and the tax column has to
// be selected again.
inline constexpr const char* kTaxedCorrection =
    "消費税対応版の場合、修正は「ＯＫ」をクリックするのではなく、「修正ＯＫ」をクリックしてください。"
    "「ＯＫ」をクリックしても消費税欄は訂正できません。"
    "消費税欄は訂正事項でなくても、再度青色反転させてください。正しく表示されません。";

// --- The edition screen's information pages (Form36, Form34) ---

inline constexpr const char* kFilingSupport =
    "申告サポートコーナー\n\n"
    "このページは、所得税の確定申告（不動産所得の青色申告）についての有料サポートを"
    "案内するためのページです。\n"
    "現在、案内している有料サポートはありません。";

inline constexpr const char* kAboutProgram =
    "このページは、このソフトの作者を紹介するためのページです。\n"
    "このソフトは、不動産を貸している個人の方が、青色申告の帳簿を自分でつけるためのものです。";

// --- The support corner (Form47) ---

inline constexpr const char* kFreeSupport =
    "無料サポートは、テキストファイルとＷＯＲＤと掲示板からなります。\n"
    "掲示板以外は、grouphaluのフォルダーの中に入っています。";
// The seven numbered items fill Form47's Label2 to Label8, rows 2 to 8, in this order.
inline constexpr const char* kReadMe = "1.　ＲＥＡＤ　ＭＥ（はじめに必読）　……　テキストファイル";
inline constexpr const char* kUserManual = "2.　利用マニュアル（個人・法人共通）　……　テキストファイル";
inline constexpr const char* kQuestions = "3.　Ｑ＆Ａ形式の質問コーナー　……　テキストファイル";
inline constexpr const char* kBeginnersManual =
    "4.　初心者用簡単マニュアル（イラスト入り）　……　ＷＯＲＤ";
inline constexpr const char* kBookkeepingText = "5.　簿記テキスト（ＢＬＯＧ形式）　……　テキストファイル";
inline constexpr const char* kBulletinBoard = "6.　無料サポート掲示板　……　インターネット";
inline constexpr const char* kInstructions = "7.　取扱説明書（画面貼付）　……　ＷＯＲＤ";
// Shown in Form47's locked multi-line box on row 9; it says no videos are listed yet.
inline constexpr const char* kVideos =
    "この欄は、操作の手順を説明する動画を案内するための欄です。"
    "現在、案内している動画はありません。";

// --- The paid-support topics (Form38 to Form41) ---

inline constexpr const char* kPhoneSupport =
    "記帳に関する有料電話サポート\n\n"
    "このページは、自分で帳簿をつけている方への、記帳についての有料の電話サポートを"
    "案内するためのページです。\n"
    "現在、案内している有料サポートはありません。";

// Like the other three topic texts, this one opens with its title and a blank line and then says
// nothing is on offer yet. The four texts match Form37's buttons 1 to 4 through Form38 to Form41.
inline constexpr const char* kFilingPrices =
    "所得税の有料申告サポート\n\n"
    "このページは、所得税の確定申告についての有料サポートの料金を案内するためのページです。\n"
    "現在、案内している料金はありません。";

inline constexpr const char* kTaxConsultation =
    "税務相談の有料サポート\n\n"
    "このページは、税務についての有料の相談を案内するためのページです。\n"
    "現在、案内している有料サポートはありません。";

inline constexpr const char* kBookkeepingService =
    "記帳の出来ない人への有料サポート\n\n"
    "このページは、自分で記帳することが難しい方への、有料の記帳サポートを"
    "案内するためのページです。\n"
    "現在、案内している有料サポートはありません。";

}  // namespace ledgerdesk::page_texts
