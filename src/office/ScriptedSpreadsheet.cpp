// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "office/ScriptedSpreadsheet.h"

#include "office/OfficeErrors.h"
#include "office/XlsxWorkbook.h"

namespace quorvane {

namespace {

class ScriptedInstance : public SpreadsheetApplication, public SpreadsheetSheet {
public:
    explicit ScriptedInstance(ScriptedSpreadsheet& owner) : owner_(owner) {}

    void Quit() override { owner_.log.push_back(QStringLiteral("Quit")); }
    void SetVisible(bool visible) override {
        owner_.log.push_back(QStringLiteral("Visible ") + (visible ? "true" : "false"));
        visible_ = visible;
        if (workbook_)
            Current().visible = visible;
    }
    void AddWorkbook() override {
        owner_.log.push_back(QStringLiteral("Workbooks.Add"));
        owner_.workbooks.emplace_back();
        workbook_ = owner_.workbooks.size();
        Current().visible = visible_;
    }
    SpreadsheetSheet& ActiveSheet() override {
        owner_.log.push_back(QStringLiteral("ActiveSheet"));
        if (!workbook_)
            throw RuntimeError(office_errors::kObjectNotSet, office_errors::kObjectNotSetText);
        return *this;
    }
    void Release() override {
        owner_.log.push_back(QStringLiteral("Release"));
        if (workbook_)
            Current().released = true;
    }

    void SetName(const QString& name) override {
        owner_.log.push_back(QStringLiteral("Name ") + name);
        if (auto problem = SheetNameProblem(name.toStdString()))
            throw RuntimeError(office_errors::kApplicationDefined, *problem);
        Current().sheetName = name;
    }
    void SetCellValue(int row, int column, double value) override {
        owner_.log.push_back(
            QStringLiteral("Cell %1 %2 %3").arg(row).arg(column).arg(value, 0, 'g', 17));
        Current().cells[{row, column}] = value;
    }
    void AutoFitColumn(int column) override {
        owner_.log.push_back(QStringLiteral("AutoFit %1").arg(column));
        Current().fittedColumns.push_back(column);
    }

private:
    // By index: the owner's vector may grow while this instance lives.
    ScriptedSpreadsheet::Workbook& Current() { return owner_.workbooks[workbook_ - 1]; }

    ScriptedSpreadsheet& owner_;
    std::size_t workbook_ = 0; // 1-based index into owner_.workbooks; 0 = none
    bool visible_ = false;
};

} // namespace

ScriptedSpreadsheet::ScriptedSpreadsheet() {
    previous_ = InstallSpreadsheet(this);
}

ScriptedSpreadsheet::~ScriptedSpreadsheet() {
    InstallSpreadsheet(previous_);
}

std::unique_ptr<SpreadsheetApplication>
ScriptedSpreadsheet::CreateObject(const QString& programmaticId) {
    log.push_back(QStringLiteral("CreateObject ") + programmaticId);
    if (!installed)
        throw RuntimeError(errors::kCannotCreateObject, errors::kCannotCreateObjectText);
    if (createFailure)
        throw *createFailure;
    return std::make_unique<ScriptedInstance>(*this);
}

std::unique_ptr<SpreadsheetApplication> ScriptedSpreadsheet::NewApplication() {
    log.push_back(QStringLiteral("NewApplication"));
    if (!installed)
        throw RuntimeError(errors::kCannotCreateObject, errors::kCannotCreateObjectText);
    return std::make_unique<ScriptedInstance>(*this);
}

void ScriptedSpreadsheet::Sleep(int milliseconds) {
    log.push_back(QStringLiteral("Sleep %1").arg(milliseconds));
}

} // namespace quorvane
