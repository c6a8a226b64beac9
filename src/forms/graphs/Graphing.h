#pragma once
// The graph plotter: a list of data lines kept in graph.dat, five kinds of
// graph drawn on the form with scaled axes, and a least-squares curve with
// its equation laid over the points.

#include "core/graphs/graph_data.h"
#include "ui/form.h"

#include <QRect>

#include <array>
#include <cstdint>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

class Graphing : public ui::Form
{
    Q_OBJECT
  public:
    Graphing();
    void load() override;
    void quit() override;

    // One axis of the graph: a value v sits at v * AxisScale ticks, and the
    // axis runs from FirstTick to LastTick, TickSpacing units of the form
    // apart. valid is false when the data give no axis (values not finite).
    struct Axis {
        bool valid = false;
        double AxisScale = 0;
        std::int16_t FirstTick = 0;
        std::int16_t LastTick = 0;
        std::int16_t TickCount = 0;
        double TickSpacing = 0;
    };

    // Where the axes are drawn, in form units: the plotting area's left is
    // the origin, its bottom the X axis. Set at load from the form's size.
    QRect plotArea() const { return {OriginX, OriginY - AxisLengthY, AxisLengthX, AxisLengthY}; }
    // The height of a line of the drawing's text, in form units.
    int textUnit() const { return TextUnit; }
    // The rows of the last graph, sorted by x, and its four axes.
    const std::vector<graphs::GraphRow> &graphData() const { return GraphData; }
    std::array<const Axis *, 4> axes() const { return {&AxisX, &AxisY, &AxisY1, &AxisP}; }

    // True when graph.dat could not be read whole at load (or not at all
    // although it exists): Quit then moves that file aside as a backup before
    // it writes the list.
    bool graphFileNeedsBackup() const { return fileNeedsBackup_; }
    // Where the file of the last backup went ("" when none was made).
    QString lastBackupPath() const { return lastBackup_; }

    // The handlers.
    void LoadGraphData();
    void ShowGraph();
    void hideGraph();
    void addToList();
    void removeSelectedLine();
    void clearList();
    void printGraph();

  private:
    // Layout, set at load from the form's size.
    int OriginX = 0;
    int OriginY = 0;
    int AxisLengthX = 0;
    int AxisLengthY = 0;
    int TextUnit = 0;

    // The rows of the last graph, sorted by x, and its axes.
    std::vector<graphs::GraphRow> GraphData;
    graphs::GraphExtremes Extremes;
    Axis AxisX, AxisY, AxisY1, AxisP;

    void updateLineCount();
    void setUpAxes();
    void drawXAxisLabels(double height);
    void drawYAxisLabels(const Axis &axis, int offset, double *labelEdge);
    // The X axis and one Y axis in black with their labels and the X title,
    // as the plain and percentage graphs begin; returns the Y axis's height
    // and where its labels start in labelLeft.
    double drawPlainAxes(const Axis &axis, double &labelLeft);
    void drawXYGraph();
    void drawXYY1Graph();
    void drawPercentGraph();
    void drawCircularGraph(bool withY1);
    void drawFit();
    void placeEquation();
    void drawMessage(const QString &text);
    void drawTitleX();
    void drawTitleY(const QString &title, double x, double startY);
    void point(double x, double y, const QColor &colour);
    void clippedLine(double x1, double y1, double x2, double y2, const QColor &colour);
    double mapX(double x) const;
    double mapY(const Axis &axis, double y) const;
    bool saveGraphFile();

    bool graphDrawn_ = false; // the last Show Graph drew a graph, not only a message
    bool fileNeedsBackup_ = false;
    QString fileMessage_; // what the user was told of graph.dat at load
    QString lastBackup_;

  private:
    // The controls; from outside the form they are found by objectName.
    QGroupBox *Frame1;
    QListWidget *List1;
    QPushButton *Clear;
    QPushButton *deleteButton; // objectName "delete"
    std::array<QLineEdit *, 3> Text1{};
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QPushButton *add;
    QLabel *Label11;
    QGroupBox *Frame2;
    std::array<QRadioButton *, 5> Option1{};
    QLineEdit *Text2;
    QLineEdit *Text3;
    QLineEdit *Text4;
    QLabel *Label4;
    QLabel *Label5;
    QLabel *Label6;
    QPlainTextEdit *Text5;
    QLabel *Label8;
    QCheckBox *Check1;
    QGroupBox *Frame3;
    std::array<QRadioButton *, 4> Option2{};
    QLineEdit *Text6;
    QScrollBar *VScroll1;
    QLabel *Label10;
    QPushButton *quitButton; // objectName "quit"
    QPushButton *prn;
    QPushButton *showy;
    QPushButton *hidey;
    QLabel *Label9;
    QLabel *Label7;
};
