object Filter: TFilter
  Caption = '<Inserir um Título>'
  KeyPreview = True
  Position = poScreenCenter
  BorderStyle = bsSingle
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
        object B_OK: TSpeedButton
          Width = 60
          Caption = '&OK'
        end
        object B_Cancela: TSpeedButton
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
