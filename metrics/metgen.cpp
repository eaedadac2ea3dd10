/*
 * Turns an analysed chain of units into a metric file. generer_metriques creates a model for the
 * source, has the tree walk fill in the item metrics, adds the Halstead and line counts, then
 * writes and frees the model. The two readings of the source meet only in that model, and a failed
 * scan is recorded there as an error without stopping the writing. Trouble with the log gives
 * warnings but does not change the result of ecrire_metriques.
 */
#include "metgen.h"

#include "ficio.h"
#include "mancmd.h"
#include "halstead_ahead.h"
#include "metricada.h"
#include "metricwalk.h"
#include "serror.h"
#include "tbsymb.h"
#include "writeMetricsApi.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

namespace {

// Case matters in these names: n1 and n2 are distinct counts, N1 and N2 are occurrences.
void poser_metriques_fichier(MetricFile* model, const Metrics& m)
{
    setFileMetricValue_I18N(model, QStringLiteral("n1"), m.n1);
    setFileMetricValue_I18N(model, QStringLiteral("N1"), m.N1);
    setFileMetricValue_I18N(model, QStringLiteral("n2"), m.n2);
    setFileMetricValue_I18N(model, QStringLiteral("N2"), m.N2);
    setFileMetricValue_I18N(model, QStringLiteral("Total"), m.total);
    setFileMetricValue_I18N(model, QStringLiteral("Src1"), m.code);
    setFileMetricValue_I18N(model, QStringLiteral("Src2"), m.codeComment);
    setFileMetricValue_I18N(model, QStringLiteral("Comment1"), m.comment);
    // Counts every line that carries a comment: 10 comment-only lines and 4 code lines with a
    // trailing comment give 14. Those 4 are in Src2 too, so the line figures do not add up to
    // Total.
    setFileMetricValue_I18N(model, QStringLiteral("Comment2"), m.comment + m.codeComment);
    setFileMetricValue_I18N(model, QStringLiteral("Empty"), m.blank);
}

}  // namespace

QString chemin_fichier_metriques(MetricFile* model, const QString& dir)
{
    // An empty directory would turn the path into one at the file system's
    // root.
    const QString rep = dir.isEmpty() ? QStringLiteral(".") : dir;
    return rep + QDir::separator() + getMetricsSourceFilename_I18N(model) + QStringLiteral(".met");
}

int ecrire_metriques(MetricFile* model, const char* dir, const char* logPath)
{
    FILE* log = nullptr;
    if (logPath != nullptr && logPath[0] != '\0') {
        // Append mode keeps the lines already in the log. If opening fails, log stays null and the
        // metric file is still written.
        log = fopen(logPath, "a+");
        if (log == nullptr)
            met_err_avert("IMPOUVFIC", QString::fromLocal8Bit(logPath));
    }

    const QString chemin =
        chemin_fichier_metriques(model, QString::fromLocal8Bit(dir != nullptr ? dir : ""));
    // With the property at 0, the rows whose objectFlag is 1, EXTCOMPCALL and EXTVARUSE, stay out
    // of the file.
    setObjectMetricsProperty_I18N(model, 0);
    const int ecrit = generateMetricsFile_I18N(model, chemin);
    if (ecrit != 0)
        met_err_erreur("IMPOUVFIC", chemin);

    if (log != nullptr) {
        // The line names only a file that has just been written.
        bool ok = true;
        if (ecrit == 0)
            ok = fprintf(log, "MET %s\n", chemin.toLocal8Bit().constData()) >= 0;
        // Closing flushes the buffered line, so a full disk may show only here, after fprintf has
        // succeeded.
        if (fclose(log) != 0)
            ok = false;
        if (!ok)
            met_err_avert("IMPECRFIC", QString::fromLocal8Bit(logPath));
    }
    return ecrit == 0 ? 0 : 1;
}

void generer_metriques(NODE* unit, const char* dir)
{
    if (unit == nullptr || unit->fichier == nullptr)
        met_err_interne("ERRINTFCT", QStringLiteral("generer_metriques"));

    const char* source = name(unit->fichier->name);
    MetricFile* model = newMetricFile_I18N(QString::fromLocal8Bit(source));

    t_contexte_metriques ctx = {0, 0, 0, 0, model, nullptr};
    mesurer_liste(unit, &ctx);

    Metrics figures;
    // A scan started ahead is reused only for this same path and mode. Mode 1 counts the Ada
    // 95-only reserved words as identifiers.
    if (halstead_figures(source, 1, &figures) == 1) {
        poser_metriques_fichier(model, figures);
    } else {
        increaseAnalysisError_I18N(
            model, QCoreApplication::translate("Metrics", "Error while processing halstead and line metrics"));
    }

    ecrire_metriques(model, dir, vg_dornak_log);
    freeMetricList_I18N(model);
}
