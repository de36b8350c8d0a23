<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>accessibility</name>
    <message>
        <source>element overview</source>
        <translation>Elementübersicht</translation>
    </message>
    <message>
        <source>tree picture</source>
        <translation>Baumdarstellung</translation>
    </message>
</context>
<context>
    <name>messages</name>
    <message>
        <source>not possible for element 1</source>
        <translation>Für Element 1 nicht möglich</translation>
    </message>
    <message>
        <source>not free element</source>
        <translation>Kein freies Element</translation>
    </message>
    <message>
        <source>no element marked</source>
        <translation>Kein Element markiert</translation>
    </message>
    <message>
        <source>not possible in own subtree</source>
        <translation>Im eigenen Teilbaum nicht möglich</translation>
    </message>
    <message>
        <source>no web browser found</source>
        <translation>Kein Webbrowser gefunden</translation>
    </message>
    <message>
        <source>aim with the copy&apos;s top-left corner</source>
        <translation>Mit der linken oberen Ecke zielen</translation>
    </message>
    <message>
        <source>the walk has ended</source>
        <translation>Der Durchlauf ist beendet</translation>
    </message>
</context>
<context>
    <name>modes</name>
    <message>
        <source>drag an element onto another: it becomes the next sibling of the target</source>
        <translation>Ein Element auf ein anderes ziehen: Es wird das nächste Geschwister des Ziels</translation>
    </message>
    <message>
        <source>drag an element onto another: it becomes the previous sibling of the target</source>
        <translation>Ein Element auf ein anderes ziehen: Es wird das vorige Geschwister des Ziels</translation>
    </message>
    <message>
        <source>drag an element onto another: it becomes the last child of the target</source>
        <translation>Ein Element auf ein anderes ziehen: Es wird das letzte Kind des Ziels</translation>
    </message>
    <message>
        <source>drag an element onto another: it becomes the first child of the target</source>
        <translation>Ein Element auf ein anderes ziehen: Es wird das erste Kind des Ziels</translation>
    </message>
    <message>
        <source>drag a free element onto an element: it takes that element&apos;s place</source>
        <translation>Ein freies Element auf ein Element ziehen: Es nimmt dessen Platz ein</translation>
    </message>
    <message>
        <source>press an element to mark it and show its fields; press it again to clear the mark</source>
        <translation>Ein Element anklicken, um es zu markieren und seine Felder zu zeigen; erneut anklicken, um die Markierung aufzuheben</translation>
    </message>
    <message>
        <source>press an element to delete it with its subtree</source>
        <translation>Ein Element anklicken, um es mit seinem Teilbaum zu löschen</translation>
    </message>
</context>
<context>
    <name>options</name>
    <message>
        <source>With no option, Norvant opens its window. The guide for learners is in
%1 and in the manual page norvant(1).</source>
        <translation>Ohne Option öffnet Norvant sein Fenster. Die englische Anleitung für Lernende
steht in %1 und auf der Handbuchseite norvant(1).</translation>
    </message>
    <message>
        <source>norvant: unknown argument &apos;%1&apos;; see &apos;norvant --help&apos;</source>
        <translation>norvant: unbekanntes Argument „%1“; siehe „norvant --help“</translation>
    </message>
    <message>
        <source>Usage: norvant [--help | --version]</source>
        <translation>Aufruf: norvant [--help | --version]</translation>
    </message>
    <message>
        <source>Norvant teaches how a tree is stored in a fixed table of records: build a tree
by dragging boxes, walk it step by step, undo edits, read each record&apos;s links.</source>
        <translation>Norvant zeigt, wie ein Baum in einer festen Tabelle von Datensätzen gespeichert
wird: Baum durch Ziehen von Kästchen aufbauen, Schritt für Schritt durchlaufen,
Änderungen zurücknehmen, die Verweise jedes Datensatzes lesen.</translation>
    </message>
    <message>
        <source>  --help     print this help and exit</source>
        <translation>  --help     diese Hilfe zeigen und beenden</translation>
    </message>
    <message>
        <source>  --version  print the version and exit</source>
        <translation>  --version  die Version zeigen und beenden</translation>
    </message>
</context>
</TS>
