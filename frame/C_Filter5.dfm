object Filter5: TFilter5
  Caption = '<Inserir um Título>'
  KeyPreview = True
  Position = poScreenCenter
  object Panel_ToolBar: TPanel
    Width = 640
    Height = 44
    Align = alTop
    Color = clWhite
    BevelOuter = bvNone
    object Panel_TopToolBar: TPanel
      Width = 640
      Height = 42
      Align = alClient
      Color = clWhite
      BevelOuter = bvNone
      object ToolBar1: TToolBar
        Width = 640
        Height = 42
        Align = alClient
        ShowCaptions = True
        object SpeedButton2: TSpeedButton
          Width = 60
          Caption = '&OK'
        end
        object SpeedButton1: TSpeedButton
          Width = 60
          Caption = '&Cancela'
        end
      end
    end
    object Bevel_Panel: TBevel
      Top = 42
      Width = 640
      Height = 2
      Align = alBottom
      Shape = bsBottomLine
    end
  end
end
