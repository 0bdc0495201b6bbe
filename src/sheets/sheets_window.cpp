// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheets/sheets_window.h"

#include "core/kinds.h"
#include "sheets/pdf_output.h"
#include "sheets/seed_source.h"
#include "sheet_layout/maker_choices.h"
#include "sheet_layout/maker_texts.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

#include <variant>

namespace {

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Where the window keeps its last choices.
const QString kKindsKey = QStringLiteral("kinds");
const QString kCountKey = QStringLiteral("count");
const QString kWholeKey = QStringLiteral("whole");
const QString kSetsKey = QStringLiteral("sets");
const QString kPaperKey = QStringLiteral("paper");
const QString kAnswersKey = QStringLiteral("answers");
const QString kLayoutKey = QStringLiteral("layout");
// The numbers' year itself, not the box's index, which a year added before
// the others would move.
const QString kNumbersKey = QStringLiteral("numbers");
const QString kFolderKey = QStringLiteral("folder");
} // namespace

SheetsWindow::SheetsWindow(QWidget *parent) : QWidget(parent)
{
    setupUi(this);
    const SheetOptions defaults;
    CountBox->setRange(1, kMaxQuestionCount);
    CountBox->setValue(defaults.count);
    SetsBox->setRange(1, kMaxSetCount);
    SetsBox->setValue(defaults.sets);
    placeKindBoxes();
    for (QCheckBox *box : std::as_const(kindBoxes_))
        connect(box, &QCheckBox::toggled, this, &SheetsWindow::KindBoxClick);
    for (const GradeChoice &grade : std::as_const(grades_))
        connect(grade.box, &QCheckBox::clicked, this, [this, grade](bool checked) { GradeBoxClick(grade, checked); });
    // Other sheets than those the drawn seed stands for: a new seed next time.
    connect(CountBox, &QSpinBox::valueChanged, this, &SheetsWindow::OptionChange);
    connect(SetsBox, &QSpinBox::valueChanged, this, &SheetsWindow::OptionChange);
    connect(WholeBox, &QCheckBox::toggled, this, &SheetsWindow::OptionChange);
    connect(PaperBox, &QComboBox::currentIndexChanged, this, &SheetsWindow::OptionChange);
    connect(AnswersBox, &QComboBox::currentIndexChanged, this, &SheetsWindow::OptionChange);
    connect(LayoutBox, &QComboBox::currentIndexChanged, this, &SheetsWindow::OptionChange);
    connect(NumbersBox, &QComboBox::currentIndexChanged, this, &SheetsWindow::OptionChange);
    // A seed typed over the drawn one is the teacher's own. It reaches the
    // seed reader as typed: no filter may make "-1" another seed unasked.
    connect(SeedEdit, &QLineEdit::textEdited, this, [this] { FieldTyped(MakerField::Seed); });
    connect(OnlySetsEdit, &QLineEdit::textEdited, this, [this] { FieldTyped(MakerField::OnlySets); });
    connect(SaveButton, &QPushButton::clicked, this, &SheetsWindow::SaveButtonClick);
    connect(PrintButton, &QPushButton::clicked, this, &SheetsWindow::PrintButtonClick);
    connect(AllKindsBox, &QCheckBox::clicked, this, &SheetsWindow::AllKindsBoxClick);
    lastFolder_ = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    restoreSettings();
    KindBoxClick();
}

void SheetsWindow::placeKindBoxes()
{
    for (int kind = 0; kind < kKindCount; ++kind) {
        auto *box = new QCheckBox(text(questionKind(kind).label), KindGroup);
        box->setObjectName(QStringLiteral("KindBox%1").arg(kind));
        box->setAccessibleName(box->text());
        kindBoxes_ << box;
    }
    for (const int kind : SheetOptions{}.kinds)
        kindBoxes_[kind]->setChecked(true);
    // The form heads a column with each school year that brings in kinds.
    static const QRegularExpression gradeName(QStringLiteral("^GradeBox(\\d+)$"));
    int lastColumn = 0;
    int longest = 0;
    int lastLength = 0;
    for (QCheckBox *box : findChildren<QCheckBox *>(gradeName)) {
        int row = 0;
        int column = 0;
        int rowSpan = 0;
        int columnSpan = 0;
        KindLayout->getItemPosition(KindLayout->indexOf(box), &row, &column, &rowSpan, &columnSpan);
        const int year = gradeName.match(box->objectName()).captured(1).toInt();
        GradeChoice grade{year, box, {}};
        // The column lists the kinds whose units the year brings in; its box
        // ticks the kinds of the year's lessons, earlier years' ones too.
        QWidget *before = box;
        const std::vector<int> columnKinds = kindsBroughtIn(year);
        for (const int kind : columnKinds) {
            QCheckBox *kindBox = kindBoxes_[kind];
            KindLayout->addWidget(kindBox, ++row, column);
            setTabOrder(before, kindBox);
            before = kindBox;
        }
        for (const int kind : kindsOfGrade(year))
            grade.kinds << kindBoxes_[kind];
        Q_ASSERT(!grade.kinds.isEmpty());
        grades_ << grade;
        longest = std::max(longest, static_cast<int>(columnKinds.size()));
        if (column >= lastColumn) {
            lastColumn = column;
            lastLength = static_cast<int>(columnKinds.size());
        }
    }
    // 全部 at the foot of the last column, below its kinds.
    KindLayout->removeWidget(AllKindsBox);
    KindLayout->addWidget(AllKindsBox, std::max(longest, lastLength + 1), lastColumn);
}

void SheetsWindow::AllKindsBoxClick(bool checked)
{
    tick(kindBoxes_, checked);
}

void SheetsWindow::GradeBoxClick(const GradeChoice &grade, bool checked)
{
    tick(grade.kinds, checked);
    if (const auto index = numbersYearIndex(grade.year); checked && index)
        NumbersBox->setCurrentIndex(*index);
}

void SheetsWindow::tick(const QList<QCheckBox *> &boxes, bool checked)
{
    for (QCheckBox *box : boxes)
        box->setChecked(checked);
}

void SheetsWindow::closeEvent(QCloseEvent *event)
{
    rememberSettings();
    QWidget::closeEvent(event);
}

void SheetsWindow::restoreSettings()
{
    const QSettings settings;
    if (settings.contains(kKindsKey)) {
        const QStringList kinds = settings.value(kKindsKey).toStringList();
        for (int kind = 0; kind < kindBoxes_.size(); ++kind)
            kindBoxes_[kind]->setChecked(kinds.contains(QString::fromLatin1(questionKind(kind).name)));
    }
    CountBox->setValue(settings.value(kCountKey, CountBox->value()).toInt());
    WholeBox->setChecked(settings.value(kWholeKey, WholeBox->isChecked()).toBool());
    SetsBox->setValue(settings.value(kSetsKey, SetsBox->value()).toInt());
    const int paper = settings.value(kPaperKey, PaperBox->currentIndex()).toInt();
    PaperBox->setCurrentIndex(paper >= 0 && paper < PaperBox->count() ? paper : 0);
    const int answers = settings.value(kAnswersKey, AnswersBox->currentIndex()).toInt();
    AnswersBox->setCurrentIndex(answers >= 0 && answers < AnswersBox->count() ? answers : 0);
    const int layout = settings.value(kLayoutKey, LayoutBox->currentIndex()).toInt();
    LayoutBox->setCurrentIndex(layout >= 0 && layout < LayoutBox->count() ? layout : 0);
    const auto numbers = numbersYearIndex(settings.value(kNumbersKey, SheetOptions{}.year).toInt());
    NumbersBox->setCurrentIndex(numbers && *numbers < NumbersBox->count() ? *numbers : 0);
    lastFolder_ = settings.value(kFolderKey, lastFolder_).toString();
}

void SheetsWindow::rememberSettings() const
{
    QSettings settings;
    QStringList kinds;
    for (int kind = 0; kind < kindBoxes_.size(); ++kind) {
        if (kindBoxes_[kind]->isChecked())
            kinds << QString::fromLatin1(questionKind(kind).name);
    }
    settings.setValue(kKindsKey, kinds);
    settings.setValue(kCountKey, CountBox->value());
    settings.setValue(kWholeKey, WholeBox->isChecked());
    settings.setValue(kSetsKey, SetsBox->value());
    settings.setValue(kPaperKey, PaperBox->currentIndex());
    settings.setValue(kAnswersKey, AnswersBox->currentIndex());
    settings.setValue(kLayoutKey, LayoutBox->currentIndex());
    settings.setValue(kNumbersKey, numbersYearAt(NumbersBox->currentIndex()).value_or(SheetOptions{}.year));
    settings.setValue(kFolderKey, lastFolder_);
}

void SheetsWindow::OptionChange()
{
    if (drawnSeed_.optionChanged(SeedEdit->text().toStdString()))
        SeedEdit->clear();
}

void SheetsWindow::FieldTyped(MakerField field)
{
    if (drawnSeed_.fieldTyped(field, SeedEdit->text().toStdString()))
        SeedEdit->clear();
}

void SheetsWindow::warn(QProgressDialog &progress, const QString &message)
{
    progress.reset();
    progress.hide();
    QMessageBox::warning(this, text(sheetTexts::kTitle), message);
}

void SheetsWindow::KindBoxClick()
{
    OptionChange();
    const auto ticked = [](const QCheckBox *box) { return box->isChecked(); };
    const bool anyKind = std::any_of(kindBoxes_.cbegin(), kindBoxes_.cend(), ticked);
    AllKindsBox->setChecked(std::all_of(kindBoxes_.cbegin(), kindBoxes_.cend(), ticked));
    // A year's box is ticked while all its kinds are, as 全部 is.
    for (const GradeChoice &grade : std::as_const(grades_))
        grade.box->setChecked(std::all_of(grade.kinds.cbegin(), grade.kinds.cend(), ticked));
    SaveButton->setEnabled(anyKind);
    PrintButton->setEnabled(anyKind);
    if (!anyKind)
        StatusLabel->setText(text(sheetTexts::kChooseKind));
    else if (StatusLabel->text() == text(sheetTexts::kChooseKind))
        StatusLabel->clear();
}

void SheetsWindow::SaveButtonClick()
{
    const auto options = chosenOptions();
    if (!options)
        return;
    QFileDialog dialog(this, text(sheetTexts::kSaveTitle), QDir(lastFolder_).filePath(QString::fromStdString(makerFileName(*options))),
                       text(sheetTexts::kPdfFilter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    lastFolder_ = QFileInfo(path).absolutePath();

    const SheetDocument document(*options);
    QProgressDialog progress(text(sheetTexts::kWriting), QString(), 0, document.pageCount(), this);
    const QString failure = PdfOutput::write(document, path, progressIn(progress));
    if (!failure.isEmpty()) {
        warn(progress, failure);
        return;
    }
    showDone(MakerOutcome::Saved, QDir::toNativeSeparators(path), *options, document.pageCount());
}

void SheetsWindow::PrintButtonClick()
{
    const auto options = chosenOptions();
    if (!options)
        return;
    const SheetDocument document(*options);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(SheetDocument::pageLayout(options->paper));
    printer.setDocName(text(sheetTexts::kTitle));
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, document.pageCount());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The dialog puts the chosen printer's own default paper in; the sheets
    // are laid out for the paper chosen here.
    printer.setPageLayout(SheetDocument::pageLayout(options->paper));

    // Every sheet goes in one job; a page range leaves the other pages out.
    SheetDocument::PageFilter wanted;
    if (printer.printRange() == QPrinter::PageRange && !printer.pageRanges().isEmpty()) {
        const QPageRanges ranges = printer.pageRanges();
        wanted = [ranges](int page) { return ranges.contains(page); };
    }
    QProgressDialog progress(text(sheetTexts::kWriting), QString(), 0, document.pageCount(), this);
    if (!document.draw(printer, wanted, progressIn(progress))) {
        warn(progress, text(sheetTexts::kPrintFailed));
        return;
    }
    showDone(MakerOutcome::Printed, QString(), *options, document.pageCount());
}

std::optional<SheetOptions> SheetsWindow::chosenOptions()
{
    MakerChoices choices;
    for (int kind = 0; kind < kindBoxes_.size(); ++kind) {
        if (kindBoxes_[kind]->isChecked())
            choices.kinds.kinds.push_back(kind);
    }
    choices.count = std::to_string(CountBox->value());
    choices.sets = std::to_string(SetsBox->value());
    choices.onlySets = OnlySetsEdit->text().toStdString();
    choices.seed = SeedEdit->text().toStdString();
    choices.wholeOnly = WholeBox->isChecked();
    choices.paper = kPapers[PaperBox->currentIndex()];
    choices.answers = kAnswerOrders[AnswersBox->currentIndex()];
    choices.layout = kLayouts[LayoutBox->currentIndex()];
    choices.year = numbersYearAt(NumbersBox->currentIndex()).value_or(SheetOptions{}.year);
    const MakerReading reading = readMakerChoices(choices, clockMilliseconds());
    if (!reading.refusals.empty()) {
        refuse(reading.refusals.front());
        return std::nullopt;
    }
    if (reading.seedDrawn) {
        drawnSeed_.drawn(reading.options.seed);
        SeedEdit->setText(QString::number(reading.options.seed));
    }
    rememberSettings();
    return reading.options;
}

void SheetsWindow::refuse(const MakerRefusal &refusal)
{
    // No kind: the status line says so already, and the buttons wait for one.
    if (refusal.field == MakerField::Kinds)
        return;
    QMessageBox::warning(this, text(sheetTexts::kTitle), QString::fromStdString(refusal.message));
    switch (refusal.field) {
    case MakerField::Count: CountBox->setFocus(); break;
    case MakerField::Sets: SetsBox->setFocus(); break;
    case MakerField::OnlySets: OnlySetsEdit->setFocus(); break;
    case MakerField::Seed: SeedEdit->setFocus(); break;
    case MakerField::Kinds: break;
    }
}

SheetDocument::Progress SheetsWindow::progressIn(QProgressDialog &dialog)
{
    dialog.setWindowTitle(text(sheetTexts::kTitle));
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(500);
    return [&dialog](int drawn, int total) {
        dialog.setMaximum(total);
        dialog.setValue(drawn);
    };
}

void SheetsWindow::showDone(MakerOutcome outcome, const QString &path, const SheetOptions &options, int pages)
{
    StatusLabel->setText(QString::fromStdString(makerStatusLine(outcome, path.toStdString(), options.seed, pages)));
}
