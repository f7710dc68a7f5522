<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>orb::TDateEditCalendar</name>
    <message>
        <location filename="../DateEditCalendar.cpp" line="14"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DateEditCalendar.cpp" line="15"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orb::TForm1</name>
    <message>
        <location filename="../Unit1.ui" line="14"/>
        <source>Form1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../Unit1.ui" line="32"/>
        <source>Button1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../Unit1.ui" line="45"/>
        <source>Button4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../Unit1.ui" line="121"/>
        <source>Button2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../Unit1.ui" line="169"/>
        <source>dsdsds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orb::TFrmScheduleEditor</name>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="14"/>
        <source>Schedule Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="52"/>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="64"/>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1778"/>
        <source>Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="78"/>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1803"/>
        <source>Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="151"/>
        <source>Schedule type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="163"/>
        <source>One-shot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="179"/>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="309"/>
        <source>Daily</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="192"/>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="464"/>
        <source>Weekly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="205"/>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="662"/>
        <source>Monthly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="218"/>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="973"/>
        <source>Yearly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="321"/>
        <source>Every weekday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="337"/>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="481"/>
        <source>Every</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="365"/>
        <source>day(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="498"/>
        <source>week(s) on:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="520"/>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="530"/>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="537"/>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="544"/>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="551"/>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="558"/>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="565"/>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="674"/>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="705"/>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="857"/>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1090"/>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1316"/>
        <source>of every</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="722"/>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="874"/>
        <source>month(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="744"/>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1129"/>
        <source>The</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="772"/>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1157"/>
        <source>1st</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="777"/>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1162"/>
        <source>2nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="782"/>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1167"/>
        <source>3rd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="787"/>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1172"/>
        <source>4th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="792"/>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1177"/>
        <source>Last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="804"/>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1189"/>
        <source>day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="809"/>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1194"/>
        <source>weekday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="814"/>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1199"/>
        <source>weekendday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="819"/>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1204"/>
        <source>monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="824"/>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1209"/>
        <source>tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="829"/>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1214"/>
        <source>wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="834"/>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1219"/>
        <source>thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="839"/>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1224"/>
        <source>friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="844"/>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1229"/>
        <source>saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="849"/>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1234"/>
        <source>sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="985"/>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1016"/>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1242"/>
        <source>of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1027"/>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1253"/>
        <source>januari</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1032"/>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1258"/>
        <source>february</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1037"/>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1263"/>
        <source>march</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1042"/>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1268"/>
        <source>april</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1047"/>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1273"/>
        <source>may</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1052"/>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1278"/>
        <source>june</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1057"/>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1283"/>
        <source>july</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1062"/>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1288"/>
        <source>august</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1067"/>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1293"/>
        <source>september</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1072"/>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1298"/>
        <source>october</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1077"/>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1303"/>
        <source>november</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1082"/>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1308"/>
        <source>december</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1107"/>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1333"/>
        <source>year(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1423"/>
        <source>Daily frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1435"/>
        <source>Occurs once at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1458"/>
        <source>Occurs every</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1485"/>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1587"/>
        <source>Milliseconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1490"/>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1592"/>
        <source>Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1495"/>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1597"/>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1500"/>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1602"/>
        <source>Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1508"/>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1610"/>
        <source>between</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1522"/>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1624"/>
        <source>and</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1543"/>
        <source>Occurs random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1704"/>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1716"/>
        <source>Never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1732"/>
        <source>Event count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1755"/>
        <source>Day count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1919"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1929"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1940"/>
        <source> Test Settings </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="1969"/>
        <source>Start with current date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="2000"/>
        <source>Count missed events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynScheduleEditorForm.ui" line="2015"/>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ryndsgnconsts</name>
    <message>
        <location filename="../../editor/RynDsgnConsts.cpp" line="9"/>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynDsgnConsts.cpp" line="10"/>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynDsgnConsts.cpp" line="12"/>
        <source>Invalid schedule settings found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynDsgnConsts.cpp" line="13"/>
        <source>%s is out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/RynDsgnConsts.cpp" line="15"/>
        <source>A date or time holds no value (NULL)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
