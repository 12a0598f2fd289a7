#pragma once

#include <QString>
#include <QVariantMap>
#include <QtGlobal>

// The check of a saved system as the archive page sees it: the year popup, the popup
// of the year's draws and the ten fields of the draw to check. The saved-systems page
// implements it; the archive page hands every draw selected in its grid over to it.
class CheckDrawTarget {
public:
    virtual ~CheckDrawTarget() = default;

    virtual int AnnoCount() const = 0;
    virtual QString AnnoText(int index) const = 0;
    // Selects a year and runs the year's change handling to its end, also when the
    // year is already the selected one (so the draw popup is filled anew).
    virtual void SelectAnno(int index) = 0;

    virtual int ConcorsoCount() const = 0;
    virtual QString ConcorsoText(int index) const = 0;
    // Selects a draw and runs the draw's change handling to its end, also when the
    // draw is already the selected one.
    virtual void SelectConcorso(int index) = 0;

    // The five numbers (position 1..5) and the five extra numbers of the draw to check.
    virtual void SetNumero(int position, const QString& text) = 0;
    virtual void SetExtra(int position, const QString& text) = 0;
};

// Hands a draw (the row tag of the draw grid: ES01_ANNO, ES01_DATA, ES01_ORA, the
// numbers and the extra numbers) to the check: selects its year, then its draw
// ("DD/MM/YYYY - HH:MM:SS"), then writes the ten fields, whether or not the popups
// held the year and the draw.
void HandDrawToCheck(const QVariantMap& draw, CheckDrawTarget& target);

// The builder's sum condition as the end of a refresh sees it.
class BuilderSumTarget {
public:
    virtual ~BuilderSumTarget() = default;
    // True while the user has the sum condition switched on.
    virtual bool SommeAttive() const = 0;
    virtual void SetSommaMin(const QString& text) = 0;
    virtual void SetSommaMax(const QString& text) = 0;
};

// Presets the builder's sum range to the average sum minus and plus 50, unless the
// sum condition is on.
void PresetBuilderSums(qint64 sommaMedia, BuilderSumTarget& target);
