inherited F_ExportarDocumentos: TF_ExportarDocumentos
  Width = 460
  Height = 200
  Caption = ''
  inherited Panel_ToolBar: TPanel
    Width = 460
    inherited Panel_TopToolBar: TPanel
      Width = 460
      inherited ToolBar1: TToolBar
        Width = 460
        inherited B_Sair: TSpeedButton
          Left = 70
          Width = 60
          Height = 33
        end
        object btnExportar: TSpeedButton
          Width = 70
          Height = 33
          Caption = '&Exportar'
          Hint = 'Exportar os documentos das notas selecionadas'
          ShowHint = True
        end
      end
    end
    inherited Bevel_Panel: TBevel
      Width = 460
    end
  end
  inherited Panel_Separator_1: TPanel
    Width = 460
  end
  object Label1: TLabel
    Left = 12
    Top = 48
    Width = 90
    Height = 14
    Caption = 'Tipo de Arquivo'
  end
  object rgTipoArquivo: TRadioGroup
    Left = 12
    Top = 64
    Width = 220
    Height = 40
    Items = (
      'XML'
      'PDF')
    ItemIndex = 0
    Columns = 2
  end
  object Label2: TLabel
    Left = 12
    Top = 112
    Width = 40
    Height = 14
    Caption = 'Pasta'
  end
  object edtCaminho: TEdit
    Left = 12
    Top = 128
    Width = 380
  end
  object btnPesquisa: TButton
    Left = 396
    Top = 127
    Width = 30
    Height = 23
    Caption = '...'
  end
end
