{ The reference converters as a black box.
    StreamRoundTrip TEXT BINARY TEXT2  reads the text form TEXT, writes its binary form to
                                       BINARY and that binary's text form to TEXT2;
    StreamRoundTrip BINARY TEXT        writes the text form of the binary form BINARY to TEXT.
  A conversion error is printed on standard error with exit code 1. }
program StreamRoundTrip;
{$mode objfpc}{$H+}
uses
  Classes, SysUtils;

procedure SaveText(Binary: TStream; const FileName: string);
var
  Text: TMemoryStream;
begin
  Text := TMemoryStream.Create;
  try
    Binary.Position := 0;
    ObjectBinaryToText(Binary, Text);
    Text.SaveToFile(FileName);
  finally
    Text.Free;
  end;
end;

var
  Source, Binary: TMemoryStream;
begin
  if (ParamCount < 2) or (ParamCount > 3) then
  begin
    WriteLn(StdErr, 'usage: StreamRoundTrip TEXT BINARY TEXT2 | StreamRoundTrip BINARY TEXT');
    Halt(2);
  end;
  Source := TMemoryStream.Create;
  Binary := TMemoryStream.Create;
  try
    try
      Source.LoadFromFile(ParamStr(1));
      if ParamCount = 2 then
        SaveText(Source, ParamStr(2))
      else
      begin
        ObjectTextToBinary(Source, Binary);
        Binary.SaveToFile(ParamStr(2));
        SaveText(Binary, ParamStr(3));
      end;
    except
      on E: Exception do
      begin
        WriteLn(StdErr, E.ClassName, ': ', E.Message);
        ExitCode := 1;
      end;
    end;
  finally
    Source.Free;
    Binary.Free;
  end;
end.
