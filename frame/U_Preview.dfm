object F_Preview: TF_Preview
  Caption = 'Visualização'
  PopupMenu = PopupMenu1
  KeyPreview = True
  WindowState = wsMaximized
  object PopupMenu1: TPopupMenu
    object Imprime1: TMenuItem
      Caption = 'Imprime'
      ShortCut = 16464
    end
    object IrParaPagina1: TMenuItem
      Caption = 'Ir para página ...'
      ShortCut = 16455
    end
    object Zoom1: TMenuItem
      Caption = 'Zoom'
      ShortCut = 16474
    end
    object Sair1: TMenuItem
      Caption = 'Sair'
      ShortCut = 27
    end
  end
  object Panel_ToolBar: TPanel
    Width = 640
    Height = 32
    Align = alTop
    object B_Sair: TSpeedButton
      Left = 2
      Top = 2
      Width = 70
      Height = 28
      Caption = '&Sair'
      Hint = 'Fechar a janela'
      ShowHint = True
    end
    object B_Imprime: TSpeedButton
      Left = 74
      Top = 2
      Width = 70
      Height = 28
      Caption = '&Imprime'
      Hint = 'Imprimir o relatório'
      ShowHint = True
    end
    object B_PrimeiraPagina: TSpeedButton
      Left = 150
      Top = 2
      Width = 28
      Height = 28
      Hint = 'Primeira página'
      ShowHint = True
    end
    object B_PaginaAnterior: TSpeedButton
      Left = 180
      Top = 2
      Width = 28
      Height = 28
      Hint = 'Página anterior'
      ShowHint = True
    end
    object B_ProximaPagina: TSpeedButton
      Left = 210
      Top = 2
      Width = 28
      Height = 28
      Hint = 'Próxima página'
      ShowHint = True
    end
    object B_UltimaPagina: TSpeedButton
      Left = 240
      Top = 2
      Width = 28
      Height = 28
      Hint = 'Última página'
      ShowHint = True
    end
    object Label1: TLabel
      Left = 275
      Top = 9
      Width = 55
      Caption = 'Paginação'
      FocusControl = NumEdit1
    end
    object NumEdit1: TNumEdit
      Left = 332
      Top = 5
      Width = 50
      Hint = 'Ir para a página ...'
      ShowHint = True
      Text = '0'
      Alignment = taCenter
      Decimals = 0
    end
    object Label2: TLabel
      Left = 392
      Top = 9
      Width = 30
      Caption = 'Zoom'
      FocusControl = AdrockComboBox1
    end
    object AdrockComboBox1: TComboBox
      Left = 424
      Top = 5
      Width = 130
      Items = (
        'Largura da Página'
        'Página Inteira'
        'Tamanho Normal'
        '10%'
        '25%'
        '50%'
        '75%'
        '100%'
        '150%')
      Style = csDropDownList
    end
  end
  object L_Status: TLabel
    Top = 467
    Width = 640
    Align = alBottom
    Caption = '...'
  end
  object ppViewer1: TppViewer
    Top = 32
    Width = 640
    Height = 435
    Align = alClient
  end
end
