object TF_EntryGrid2
  Caption = '<Inserir um Título>'
  PopupMenu = PopupMenu1
  KeyPreview = True
  Position = poScreenCenter
  object PopupMenu1: TPopupMenu
    object Novo1: TMenuItem
      Caption = '&Novo'
      ShortCut = 45
    end
    object Altera1: TMenuItem
      Caption = '&Altera'
      ShortCut = 32781
    end
    object Exclui1: TMenuItem
      Caption = '&Exclui'
      ShortCut = 16430
    end
    object N1: TMenuItem
      Caption = '-'
    end
    object Filtro1: TMenuItem
      Caption = '&Filtro'
      ShortCut = 16454
    end
    object Imprime1: TMenuItem
      Caption = '&Imprime'
      ShortCut = 16464
    end
    object N2: TMenuItem
      Caption = '-'
    end
    object Sair1: TMenuItem
      Caption = '&Sair'
      ShortCut = 32883
    end
    object N3: TMenuItem
      Caption = '-'
    end
    object Permisses1: TMenuItem
      Caption = 'Permissões'
    end
  end
  object Panel_ToolBar: TPanel
    Width = 640
    Height = 37
    Align = alTop
    Color = clWhite
    BevelOuter = bvNone
    object Bevel_Panel: TBevel
      Top = 35
      Width = 640
      Height = 2
      Align = alBottom
      Shape = bsBottomLine
    end
    object Panel_TopToolBar: TPanel
      Width = 640
      Height = 35
      Align = alClient
      Color = clWhite
      BevelOuter = bvNone
      object ToolBar1: TToolBar
        Width = 640
        Height = 35
        Align = alClient
        ShowCaptions = True
        object B_Novo: TSpeedButton
          Width = 60
          Height = 33
          Caption = '&Novo'
          Hint = 'Cria um novo registro'
          ShowHint = True
          Flat = True
        end
        object B_Altera: TSpeedButton
          Left = 60
          Width = 60
          Height = 33
          Caption = '&Altera'
          Hint = 'Altera o registro corrente'
          ShowHint = True
          Flat = True
        end
        object B_Exclui: TSpeedButton
          Left = 120
          Width = 60
          Height = 33
          Caption = '&Exclui'
          Hint = 'Exclui o registro corrente'
          ShowHint = True
          Flat = True
        end
        object ToolButton1: TToolButton
          Left = 180
          Width = 8
          Height = 33
          Style = tbsSeparator
        end
        object B_Filtro: TSpeedButton
          Left = 188
          Width = 60
          Height = 33
          Caption = '&Filtro'
          Hint = 'Filtra os dados'
          ShowHint = True
          Flat = True
        end
        object B_Print: TSpeedButton
          Left = 248
          Width = 60
          Height = 33
          Enabled = False
          Caption = '&Imprime'
          Hint = 'Imprime relatório de conferência'
          ShowHint = True
          Flat = True
        end
        object ToolButton2: TToolButton
          Left = 308
          Width = 8
          Height = 33
          Style = tbsSeparator
        end
        object B_Sair: TSpeedButton
          Left = 316
          Width = 60
          Height = 33
          Caption = '&Sair'
          Hint = 'Fechar a tela'
          ShowHint = True
          Flat = True
        end
      end
    end
  end
end
