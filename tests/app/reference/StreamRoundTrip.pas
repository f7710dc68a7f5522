{ The reference converters as a black box: StreamRoundTrip TEXT BINARY TEXT2 reads the text
  form TEXT, writes its binary form to BINARY and that binary's text form to TEXT2. }
program StreamRoundTrip;
{$mode objfpc}{$H+}
uses
  Classes, SysUtils;
var
  Source, Binary, Back: TMemoryStream;
begin
  if ParamCount <> 3 then
  begin
    WriteLn(StdErr, 'usage: StreamRoundTrip TEXT BINARY TEXT2');
    Halt(2);
  end;
  Source := TMemoryStream.Create;
  Binary := TMemoryStream.Create;
  Back := TMemoryStream.Create;
  try
    Source.LoadFromFile(ParamStr(1));
    ObjectTextToBinary(Source, Binary);
    Binary.SaveToFile(ParamStr(2));
    Binary.Position := 0;
    ObjectBinaryToText(Binary, Back);
    Back.SaveToFile(ParamStr(3));
  finally
    Source.Free;
    Binary.Free;
    Back.Free;
  end;
end.
