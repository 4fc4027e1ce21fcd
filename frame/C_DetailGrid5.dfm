object TF_DetailGrid5
  Caption = '<Inserir um Título>'
  PopupMenu = PopupMenu1
  KeyPreview = True
  Position = poScreenCenter
  BorderStyle = bsSingle
  object PopupMenu1: TPopupMenu
    object Novo1: TMenuItem
      Caption = '&Novo'
      ShortCut = 45
    end
    object Grava1: TMenuItem
      Caption = '&Grava'
      ShortCut = 16467
    end
    object N1: TMenuItem
      Caption = '-'
    end
    object Sair1: TMenuItem
      Caption = '&Sair'
      ShortCut = 27
    end
  end
  object PopupMenu2: TPopupMenu
    object Adiciona1: TMenuItem
      Caption = '&Adiciona'
      ShortCut = 45
    end
    object Modifica1: TMenuItem
      Caption = '&Modifica'
      ShortCut = 13
    end
    object Exclui1: TMenuItem
      Caption = '&Exclui'
      ShortCut = 16430
    end
  end
  object siLang_F_DetailGrid5: TsiLang
    Strings = <
      item
        Name = 'IDS_0'
        Texts.Strings = (
          'Deseja excluir registro?'
          'Desea borrar el registro?'
          'Do you delete record?')
      end
      item
        Name = 'IDS_1'
        Texts.Strings = (
          'Dados alterados. Deseja gravar o registro?'
          'Desea gravar el registro?'
          'Do you save record?')
      end>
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
        object Template_Separator1: TToolButton
          Width = 8
          Style = tbsSeparator
        end
        object B_Novo: TSpeedButton
          Left = 8
          Width = 60
          Height = 33
          Caption = '&Novo'
          Hint = 'Gravar e inserir um registro'
          ShowHint = True
          Flat = True
        end
        object B_Grava: TSpeedButton
          Left = 68
          Width = 60
          Height = 33
          Caption = '&Grava'
          Hint = 'Gravar e fechar a tela'
          ShowHint = True
          Flat = True
        end
        object Template_Separator2: TToolButton
          Left = 128
          Width = 8
          Style = tbsSeparator
        end
        object B_Sair: TSpeedButton
          Left = 136
          Width = 60
          Height = 33
          Caption = '&Sair'
          Hint = 'Fechar a janela'
          ShowHint = True
          Flat = True
        end
      end
    end
  end
end
