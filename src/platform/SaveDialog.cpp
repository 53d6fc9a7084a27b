#include "platform/SaveDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace kavrol {

namespace {

SaveDialogHook& hook() {
    static SaveDialogHook h;
    return h;
}

struct Filter {
    QString description;
    QString pattern;
    QString qtFilter() const { return description + QStringLiteral(" (") + QString(pattern).replace(';', ' ') + ')'; }
    QString suffix() const {
        const QString first = pattern.section(QLatin1Char(';'), 0, 0).trimmed();
        if (!first.startsWith(QStringLiteral("*."))) return {};
        const QString ext = first.mid(2);
        return ext.contains(QLatin1Char('*')) || ext.contains(QLatin1Char('?')) ? QString() : ext;
    }
};

QList<Filter> parseFilter(const QString& filter) {
    QList<Filter> out;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (int i = 0; i + 1 < parts.size(); i += 2) out.push_back({parts[i], parts[i + 1]});
    return out;
}

SaveDialogResult showRealDialog(const SaveDialogRequest& request) {
    const QList<Filter> filters = parseFilter(request.filter);
    QStringList qtFilters;
    for (const Filter& f : filters) qtFilters << f.qtFilter();

    QFileDialog dialog(QApplication::activeWindow(),
                       request.title.isEmpty() ? QStringLiteral("Save As") : request.title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(qtFilters);
    const int offered = std::clamp(request.filterIndex, 1, std::max<int>(filters.size(), 1)) - 1;
    if (offered < filters.size()) {
        dialog.selectNameFilter(qtFilters[offered]);
        dialog.setDefaultSuffix(filters[offered].suffix());
    }
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& chosen) {
        const int i = qtFilters.indexOf(chosen);
        if (i >= 0) dialog.setDefaultSuffix(filters[i].suffix());
    });
    if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return {dialog.selectedFiles().constFirst(), int(qtFilters.indexOf(dialog.selectedNameFilter())) + 1};
}

}  // namespace

void setSaveDialogHook(SaveDialogHook h) { hook() = std::move(h); }

SaveDialogResult ShowSave(const SaveDialogRequest& request) {
    if (hook()) return hook()(request);
    return showRealDialog(request);
}

}  // namespace kavrol
