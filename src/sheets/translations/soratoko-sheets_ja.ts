<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../command_line.cpp" line="39"/>
        <source>Kind of question, may be repeated: %1. Several kinds are mixed evenly. Default: mm-cm.</source>
        <translation>問題の種類。くり返して指定できます: %1。いくつか指定すると同じ割合で混ぜます。省略時: mm-cm。</translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="41"/>
        <source>NAME</source>
        <translation>名前</translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="42"/>
        <source>Questions in each set, 1 to 100. Default: 10.</source>
        <translation>1セットの問題数。1〜100。省略時: 10。</translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="42"/>
        <location filename="../command_line.cpp" line="44"/>
        <location filename="../command_line.cpp" line="48"/>
        <source>N</source>
        <translation>数</translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="43"/>
        <source>Whole numbers only.</source>
        <translation>整数だけの問題にします。</translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="44"/>
        <source>Number of different sets, 1 to 100. Default: 1.</source>
        <translation>ちがう問題のセットの数。1〜100。省略時: 1。</translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="46"/>
        <source>Seed of the questions, 0 to 4294967295: the same options and seed give the same sheets. Default: a new seed from the clock, which is printed.</source>
        <translation>問題のシード。0〜4294967295。同じオプションとシードからは同じ用紙ができます。省略時: 時計から新しいシードを作って表示します。</translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="49"/>
        <source>Paper: A4, B5, Letter, B4 or A3. Default: A4.</source>
        <translation>用紙: A4、B5、Letter、B4、A3 のどれか。省略時: A4。</translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="49"/>
        <source>PAPER</source>
        <translation>用紙</translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="51"/>
        <source>Answer sheets: pairs (after each question sheet), end (after all question sheets) or none. Default: pairs.</source>
        <translation>答えの用紙: pairs（問題用紙ごとにそのあと）、end（全部の問題用紙のあと）、none（なし）。省略時: pairs。</translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="53"/>
        <source>ORDER</source>
        <translation>順序</translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="54"/>
        <source>The PDF file to write; - writes it to standard output.</source>
        <translation>書き出す PDF ファイル。- なら標準出力に書きます。</translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="54"/>
        <source>FILE.pdf</source>
        <translation>ファイル.pdf</translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="55"/>
        <source>Lists the kinds of question with their school years (the year that brings in their units, then the years whose lessons ask them) and exits.</source>
        <translation>問題の種類の一覧を、学年（その単位を学ぶ学年と、その種類が授業に出る学年）といっしょに表示して終わります。</translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="56"/>
        <source>Shows this help and exits.</source>
        <translation>このヘルプを表示して終わります。</translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="57"/>
        <source>Shows the version and exits.</source>
        <translation>バージョンを表示して終わります。</translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="60"/>
        <source>Makes worksheets of unit conversions as one PDF: a different set of questions for every pupil, with answer sheets.
Within a set no question comes twice while the kinds have others.
Each answer sheet says こたえ with the set and the seed, and under them the options as this command takes them: given again, on any machine, they make the same sheets.
Started without options, it opens a window.</source>
        <translation>単位の換算の問題用紙を一つの PDF に作ります。児童ごとにちがう問題のセットを、答えの用紙といっしょに作れます。
一つのセットの中では、ほかの問題があるあいだ同じ問題を二度出しません。
答えの用紙には「こたえ」とセットとシードが、その下にこのコマンドのオプションの形で指定が入ります。それをもう一度指定すると、どの機械でも同じ用紙ができます。
オプションなしで起動するとウィンドウを開きます。</translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="82"/>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>余分な引数 "%1" があります</translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="93"/>
        <source>no output file: give --output FILE.pdf</source>
        <translation>出力ファイルがありません: --output ファイル.pdf を指定してください</translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="111"/>
        <source>unknown kind &quot;%1&quot;; the kinds are %2</source>
        <translation>問題の種類 "%1" はありません。種類は %2 です</translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="131"/>
        <source>--count must be a whole number from 1 to %1, not &quot;%2&quot;</source>
        <translation>--count は 1〜%1 の整数で指定してください（"%2" は使えません）</translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="141"/>
        <source>--sets must be a whole number from 1 to %1, not &quot;%2&quot;</source>
        <translation>--sets は 1〜%1 の整数で指定してください（"%2" は使えません）</translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="151"/>
        <source>--seed must be a whole number from 0 to %1, not &quot;%2&quot;</source>
        <translation>--seed は 0〜%1 の整数で指定してください（"%2" は使えません）</translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="174"/>
        <source>unknown paper &quot;%1&quot;; the papers are A4, B5, Letter, B4 and A3</source>
        <translation>用紙 "%1" はありません。用紙は A4、B5、Letter、B4、A3 です</translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="187"/>
        <source>unknown order of answer sheets &quot;%1&quot;; the orders are pairs, end and none</source>
        <translation>答えの用紙の順序 "%1" はありません。順序は pairs、end、none です</translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="90"/>
        <source>--%1 is given more than once; give it once</source>
        <translation>--%1 が二回以上あります。一回だけにしてください</translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="47"/>
        <source>Only these sets of the run, as 3,7-9: the very sheets the whole run has for them.</source>
        <translation>このセットだけを作ります。3,7-9 のように書きます。全部を作ったときと同じ用紙になります。</translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="49"/>
        <source>LIST</source>
        <translation>番号</translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="162"/>
        <source>--only-sets must name sets from 1 to %1, as 3,7-9, not &quot;%2&quot;</source>
        <translation>--only-sets は 1〜%1 のセットを 3,7-9 のように指定してください。「%2」は使えません</translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="60"/>
        <source>Prints the whole run as one job on the default printer.</source>
        <translation>全部の用紙を一つの印刷ジョブとして、いつものプリンタで印刷します。</translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="61"/>
        <source>Prints the whole run as one job on this printer.</source>
        <translation>全部の用紙を一つの印刷ジョブとして、このプリンタで印刷します。</translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="118"/>
        <source>--printer needs the name of a printer</source>
        <translation>--printer にはプリンタの名前を指定してください</translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="54"/>
        <source>The look of the pages: drill (as the drill prints them, ten questions a page) or worksheet (a title, fields for class, number, name and date, a score box and 24 numbered questions a page). Default: drill.</source>
        <translation>用紙の形: drill（ドリルの印刷と同じ、1ページ10問）か worksheet（題名、組・番・名前・日付の欄、点数の欄、番号つきの問題を1ページ24問）。省略時: drill。</translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="57"/>
        <source>LAYOUT</source>
        <translation>形</translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="226"/>
        <source>unknown layout &quot;%1&quot;; the layouts are drill and worksheet</source>
        <translation>用紙の形「%1」はありません。drill か worksheet です</translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="44"/>
        <source>The kinds of a school year&apos;s lessons (学年), 2 to 5, and the year&apos;s numbers: those a class of the year has learned (whole numbers in year 2, tenths in year 3, mixed units as 1m20cm); may be repeated (the numbers of the highest year) and mixed with --kind.</source>
        <translation>その学年（2〜5）の授業に出る種類を、その学年の数（2年は整数、3年は小数第一位まで、1m20cm のような単位のまじった数も）で出します。くり返したり（数はいちばん上の学年のもの） --kind と混ぜたりできます。</translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="56"/>
        <source>The numbers of a school year&apos;s lessons, 2 to 5, for the kinds chosen, over those of --grade. Without it and --grade, the numbers are those of every version before 3.2.</source>
        <translation>選んだ種類の問題を、その学年（2〜5）の授業の数で出します（--grade の学年より優先）。これも --grade もないときは、3.2 より前の版と同じ数です。</translation>
    </message>
    <message>
        <location filename="../../sheet_layout/option_reading.cpp" line="95"/>
        <source>--numbers-of-grade must be a school year with lessons, 2 to 5, not &quot;%1&quot;</source>
        <translation>--numbers-of-grade は授業のある学年（2〜5）にしてください。「%1」は使えません</translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="170"/>
        <source>--grade must be a school year with kinds, 2 to 5, not &quot;%1&quot;</source>
        <translation>--grade は種類のある学年（2〜5）にしてください。「%1」は使えません</translation>
    </message>
</context>
<context>
    <name>PdfOutput</name>
    <message>
        <location filename="../pdf_output.cpp" line="23"/>
        <source>cannot write %1: it is a folder</source>
        <translation>%1 に書けません: フォルダです</translation>
    </message>
    <message>
        <location filename="../pdf_output.cpp" line="25"/>
        <source>cannot write %1: the folder %2 does not exist</source>
        <translation>%1 に書けません: フォルダ %2 がありません</translation>
    </message>
    <message>
        <location filename="../pdf_output.cpp" line="30"/>
        <location filename="../pdf_output.cpp" line="44"/>
        <source>cannot write %1: %2</source>
        <translation>%1 に書けません: %2</translation>
    </message>
    <message>
        <location filename="../pdf_output.cpp" line="40"/>
        <source>cannot write %1: the PDF could not be drawn</source>
        <translation>%1 に書けません: PDF を作れませんでした</translation>
    </message>
    <message>
        <location filename="../pdf_output.cpp" line="24"/>
        <source>standard output</source>
        <translation>標準出力</translation>
    </message>
</context>
<context>
    <name>SheetsCommand</name>
    <message>
        <location filename="../sheets_command.cpp" line="34"/>
        <source>Seed: %1</source>
        <translation>シード: %1</translation>
    </message>
    <message>
        <location filename="../sheets_command.cpp" line="38"/>
        <source>brought in in year %1</source>
        <translation>%1年</translation>
    </message>
    <message>
        <location filename="../sheets_command.cpp" line="39"/>
        <source>in the lessons of years %1</source>
        <translation>%1年の授業</translation>
    </message>
    <message>
        <location filename="../sheets_command.cpp" line="39"/>
        <source>, </source>
        <comment>between school years</comment>
        <translation>・</translation>
    </message>
    <message>
        <location filename="../sheets_command.cpp" line="35"/>
        <source>Writing page %1 of %2</source>
        <translation>%2 ページ中 %1 ページ目を書いています</translation>
    </message>
    <message>
        <location filename="../sheets_command.cpp" line="38"/>
        <source>no display to open the window on; to make sheets without one, see %1 --help</source>
        <translation>ウィンドウを開く画面がありません。画面なしで用紙を作るには %1 --help を見てください</translation>
    </message>
</context>
</TS>
